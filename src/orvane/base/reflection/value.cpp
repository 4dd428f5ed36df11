/*
 * Reads, compares and converts loosely typed values through their TypeInfo. object() follows a
 * pointer or handle to its target, while any other value answers with its own data. Null checks,
 * text, equality and pointer conversion all build on it.
 */
#include "orvane/base/reflection/reflect.h"

namespace Orvane {

template const TypeInfo& TypeOf<bool>();
template const TypeInfo& TypeOf<int>();
template const TypeInfo& TypeOf<std::int64_t>();
template const TypeInfo& TypeOf<float>();
template const TypeInfo& TypeOf<double>();
template const TypeInfo& TypeOf<std::string>();
template const TypeInfo& TypeOf<Value>();
template const TypeInfo& TypeOf<Values>();
template const TypeInfo& TypeOf<ValueMap>();

Value::Value(const char* text) {
    if (text) *this = std::string(text);
}

Value::Value(std::string_view text) : Value(std::string(text)) {}

Value Value::Adopt(ObjectRef object) {
    // A boxed Value is copied out, so that a Value does not end up wrapped in another.
    if (*object.type == TypeOf<Value>()) return *static_cast<const Value*>(object.address);
    Value value;
    value.type_ = object.type;
    // The box shares the owner's count but points at the object. With an empty owner it still
    // gives the address, yet keeps nothing alive.
    value.boxed_ = std::shared_ptr<const void>(std::move(object.owner), object.address);
    return value;
}

bool Value::isNull() const {
    return !type_ || (type_->shapeAs<Shape::Pointer>() && !object().address);
}

ObjectRef Value::object() const {
    if (!type_) return {};
    if (const auto* pointer = type_->shapeAs<Shape::Pointer>()) return pointer->get(data());
    return {type_, const_cast<void*>(data()), std::const_pointer_cast<void>(boxed_)};
}

std::string Value::ToString(std::string_view pattern) const {
    const auto target = object();
    if (!target.address) return {};
    return target.type->toText ? target.type->toText(target.address, pattern)
                               : target.type->fullName;
}

bool Value::operator==(const Value& other) const {
    // Two nulls are equal whatever their types, and a null never equals anything else.
    if (isNull() || other.isNull()) return isNull() == other.isNull();
    if (type_->shapeAs<Shape::Pointer>()) return object().address == other.object().address;
    if (type_ != other.type_) return false;
    // Without an `equals`, only values that share one box match; those stored inline in two Values
    // do not.
    return type_->equals ? type_->equals(data(), other.data()) : data() == other.data();
}

bool Value::ConvertPointer(const TypeInfo& to, void* pointer) const {
    // The target stays untouched, so As() returns the empty pointer it started with.
    if (isNull()) return true;
    if (!type_->shapeAs<Shape::Pointer>()) return false;

    const auto& shape = *to.shapeAs<Shape::Pointer>();
    const auto source = object();
    auto* target = source.CastTo(shape.target());
    // An owning pointer needs an owner to share, so an object without one cannot become such a
    // pointer.
    if (!target || (shape.owns && !source.owner)) return false;
    shape.set(pointer, target, source.owner);
    return true;
}

void Value::ThrowCastError(const TypeInfo& wanted) const {
    throw CastError(
        Format("Cannot take {0} as {1}", type_ ? type_->fullName : "null", wanted.fullName));
}

}  // namespace Orvane
