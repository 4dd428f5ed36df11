#include "orvane/base/reflection/type_info.h"

#include <algorithm>
#include <bit>
#include <cstring>

#include "orvane/base/errors.h"

namespace Orvane {

static_assert(std::endian::native == std::endian::little, "Integers are cut to their first bytes");

void* ObjectRef::CastTo(const TypeInfo& to) const {
    if (!address || *type == to) return address;
    if (type->toTracked && to.fromTracked) return to.fromTracked(type->toTracked(address));
    // A catch clause is the one place where C++ converts between two classes that meet only at run
    // time. It takes microseconds, and works for bases that nobody described.
    if (!type->throwPointer || !to.catchPointer) return nullptr;
    return to.catchPointer(type->throwPointer, address).value_or(nullptr);
}

std::int64_t Shape::Integer::Get(const void* integer) const {
    std::uint64_t bits = 0;
    std::memcpy(&bits, integer, size);
    const auto unused = 64 - 8 * size;
    return isSigned ? static_cast<std::int64_t>(bits << unused) >> unused
                    : static_cast<std::int64_t>(bits);
}

void Shape::Integer::Set(void* integer, std::int64_t value) const {
    std::memcpy(integer, &value, size);
}

const Member* TypeInfo::FindMember(std::string_view memberName) const {
    const auto found = std::ranges::find(members, memberName, &Member::name);
    return found == members.end() ? nullptr : &*found;
}

const Member* TypeInfo::FindProperty(std::string_view propertyName) const {
    const auto found = std::ranges::find_if(members, [&](const Member& member) {
        return member.isProperty && member.name == propertyName;
    });
    return found == members.end() ? nullptr : &*found;
}

ObjectRef TypeInfo::Create() const {
    if (!construct) throw InvalidOperationError(fullName + " cannot be made without arguments");
    auto object = construct();
    return {this, object.get(), std::move(object)};
}

bool TypeInfo::IsA(const TypeInfo& base) const {
    if (*this == base) return true;
    return throwPointer && base.catchPointer && base.catchPointer(throwPointer, nullptr);
}

}  // namespace Orvane
