/*
 * Finds registered types by name, makes objects of them, fills and reads their properties, and
 * answers questions about their bases. Lookups by name use the key that GetObjectFullPath builds,
 * so registered names must have that form. Detail::Create reports failure by throwing, and
 * Detail::TryCreate wraps it to log the error and return an empty reference. CreateInstance starts
 * from a type that is already known and passes each value through ConvertTo before setting it.
 */
#include "orvane/core/types/type_util.h"

#include <set>

#include "orvane/core/conversion/type_extender.h"
#include "orvane/core/logging/log_util.h"

namespace Orvane::Core::TypeUtil {
namespace {

constexpr auto tag = "TypeUtil";

Value ConvertTo(const TypeInfo& type, const Value& value) {
    // Null becomes a newly made value of the property's type, so a null in the map overwrites the
    // property and does not leave it alone.
    if (value.isNull()) return Value::Adopt(type.Create());
    if (type == TypeOf<std::string>()) return value.ToString();
    if (type == TypeOf<float>()) return TypeExtender::ToFloat(value);
    if (type == TypeOf<double>()) return TypeExtender::ToDouble(value);
    if (type == TypeOf<std::int64_t>()) return TypeExtender::ToLong(value);
    if (type == TypeOf<bool>()) return TypeExtender::ToBool(value);
    if (type == TypeOf<DateTime>()) return TypeExtender::ToDateTime(value);

    // Any type not handled above is read as an int. Unless the type is an enum, that int is
    // returned as it is, also for other integer types.
    const int number = TypeExtender::ToInt(value);
    const auto* integer = type.shapeAs<Shape::Integer>();
    if (!integer || !integer->isEnum) return number;
    // An enumerator's text is its name, which would read as 0.
    if (value.type() == &type) return value;
    // An enum needs a value of its own type, so one is made, the number is written into its
    // storage, and the Value takes it over.
    auto enumerator = type.Create();
    integer->Set(enumerator.address, number);
    return Value::Adopt(std::move(enumerator));
}

}  // namespace

std::string GetObjectFullPath(std::string_view assemblyName, std::string_view fullName) {
    // The type comes first and the assembly second, the reverse of the parameters, with no space
    // between: "Game" and "Game.Player" give "Game.Player,Game".
    return Format("{0},{1}", fullName, assemblyName);
}

const TypeInfo* GetType(std::string_view assemblyName, std::string_view fullName) {
    const auto* found = TypeRegistry::Find(GetObjectFullPath(assemblyName, fullName));
    return found ? found->type : nullptr;
}

ObjectRef Detail::Create(const TypeInfo& wanted, std::string_view assemblyName,
                         std::string_view fullName, const Values& args) {
    const auto* found = TypeRegistry::Find(GetObjectFullPath(assemblyName, fullName));
    if (!found) throw MissingKeyError(Format("找不到类型为{0}的类对象", fullName));
    auto object = found->Create(args);
    // The type is checked only once the object exists, so its constructor has already run when the
    // CastError is raised. The cast serves as a test; the object is returned as it was made.
    if (!object.CastTo(wanted)) throw CastError(Format("{0} is no {1}", fullName, wanted.fullName));
    return object;
}

// The handler covers the whole body, so an unknown name, a failing constructor and a wrong type
// all end in the log and an empty reference, which the caller must check for.
ObjectRef Detail::TryCreate(const TypeInfo& wanted, std::string_view assemblyName,
                            std::string_view fullName) try {
    return Create(wanted, assemblyName, fullName, {});
} catch (...) {
    LogUtil::LogErrorFormat(tag, "创建对象 {0} 异常：{1}",
                            GetObjectFullPath(assemblyName, fullName),
                            MessageOf(std::current_exception()));
    return {};
}

ObjectRef CreateInstance(const TypeInfo& type, const ValueMap& propertyNameAndValue) {
    auto object = type.Create();
    for (const auto& [name, value] : propertyNameAndValue) {
        const auto* property = type.FindProperty(name);
        // Names that the type does not have are skipped, while a known property without a setter
        // raises an error. The object is then not returned, even if earlier properties were set.
        if (!property) continue;
        if (!property->set) throw ArgumentError(Format("{0}.{1} is read-only", type.name, name));
        property->set(object.address, ConvertTo(property->type(), value));
    }
    return object;
}

const TypeInfo& GetRoot(const TypeInfo& type) {
    // Follows only the first base at each step, so further bases have no influence. A type without
    // bases is its own root.
    return type.bases.empty() ? type : GetRoot(type.bases.front()());
}

bool IsChild(const TypeInfo& type, const TypeInfo& target) {
    return type == target || type.IsA(target);
}

OrderedMap<std::string, std::string> GetFieldNameFromObj(const Value& object) {
    if (object.isNull()) throw NullError("Null has no properties");
    const auto actual = object.object();
    OrderedMap<std::string, std::string> texts;
    for (const auto& member : actual.type->members) {
        // Plain fields are left out; only properties are read, each turned into text. The members
        // are those of the type the value actually holds.
        if (member.isProperty) texts[member.name] = member.get(actual.address).ToString();
    }
    return texts;
}

void Detail::LogImplementers(const TypeInfo& interface) {
    std::set<const TypeInfo*> found;
    for (const auto* entry : TypeRegistry::All()) {
        const auto& type = *entry->type;
        // The insert comes last, so that only real implementers enter the set, whose emptiness
        // decides on the error below. It also keeps a type with several registry entries from
        // being logged twice.
        if (type == interface || !type.IsA(interface) || !found.insert(&type).second) continue;
        LogUtil::LogFormat(tag, "找到了实现接口 {0} 的类：{1}", interface.fullName, type.fullName);
    }
    if (found.empty())
        LogUtil::LogErrorFormat(tag, "没有找到实现接口 {0} 的类", interface.fullName);
}

}  // namespace Orvane::Core::TypeUtil
