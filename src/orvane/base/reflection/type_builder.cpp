#include "orvane/base/reflection/reflect.h"

namespace Orvane::Detail {

void AddMember(TypeInfo& type, Member member) {
    if (member.name.ends_with('_')) member.name.pop_back();
    type.members.push_back(std::move(member));
}

void AddSetter(TypeInfo& type, std::string_view setterName, void (*set)(void*, const Value&)) {
    if (type.members.empty() || !type.members.back().isProperty || type.members.back().set) {
        throw InvalidOperationError(
            Format("{0}: the setter {1} must follow its getter", type.fullName, setterName));
    }
    type.members.back().set = set;
}

}  // namespace Orvane::Detail
