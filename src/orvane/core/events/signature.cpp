#include "orvane/core/events/signature.h"

#include <algorithm>

namespace Orvane::EventKit {

std::string Signature::ToString() const {
    std::string names;
    for (const auto parameter : parameters) names += (names.empty() ? "" : ", ") + parameter().name;
    return names.empty() ? "Action" : "Action<" + names + ">";
}

void Signature::ExpectSame(const Signature& added, const NameKey& type, const NameKey& id) const {
    if (*this == added) return;
    throw ArgumentError(Format("事件类型={0},事件ID={1}，委托类型={2}，不能添加类型为 {3}的委托",
                               type, id, *this, added));
}

bool Signature::Convert(const TypeInfo& from, const void* argument, const TypeInfo& to,
                        void* parameter) {
    const auto* source = from.shapeAs<Shape::Pointer>();
    const auto& target = *to.shapeAs<Shape::Pointer>();
    if (!source || (target.owns && !source->owns) || !source->target().IsA(target.target()))
        return false;
    const auto object = source->get(argument);
    target.set(parameter, object.CastTo(target.target()), object.owner);
    return true;
}

bool Signature::HasSameTypes(const Signature& other) const {
    return std::ranges::equal(parameters, other.parameters,
                              [](TypeRef a, TypeRef b) { return a() == b(); });
}

bool TypedListeners::Accepts(const AnyListener& listener) const {
    return !signature() || *signature_ == *listener.signature;
}

void TypedListeners::Add(const AnyListener& listener) {
    // Those left from another signature are all dead. They go after this object's last use, since
    // the end of their captures may change the table that holds it.
    const auto left = signature() ? nullptr : listeners_.Take();
    signature_ = listener.signature;
    listeners_.Add(listener.callable);
}

}  // namespace Orvane::EventKit
