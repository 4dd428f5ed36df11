#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "orvane/base/reflection/registry.h"

/// Creates the classes that data files name. A class is known by its ORVANE_REGISTER, and its bases
/// and properties by its ORVANE_DESCRIBE.
namespace Orvane::Core::TypeUtil {

/// "Full.Name,Assembly".
std::string GetObjectFullPath(std::string_view assemblyName, std::string_view fullName);

/// Null when there is no such class.
const TypeInfo* GetType(std::string_view assemblyName, std::string_view fullName);

namespace Detail {
ObjectRef Create(const TypeInfo& wanted, std::string_view assemblyName, std::string_view fullName,
                 const Values& args);
ObjectRef TryCreate(const TypeInfo& wanted, std::string_view assemblyName,
                    std::string_view fullName);
void LogImplementers(const TypeInfo& interface);
}  // namespace Detail

/// Any failure is logged and gives null.
template <class T>
std::shared_ptr<T> CreateInstance(std::string_view assemblyName, std::string_view fullName) {
    return Detail::TryCreate(TypeOf<T>(), assemblyName, fullName).template Share<T>();
}

/// Raises a MissingKeyError for an unknown class, a CastError for one that is no T, and whatever
/// its construction raises.
template <class T>
std::shared_ptr<T> CreateInstance(std::string_view assemblyName, std::string_view fullName,
                                  const Values& args) {
    return Detail::Create(TypeOf<T>(), assemblyName, fullName, args).template Share<T>();
}

/// A new object with these properties set, each value converted as TypeExtender does; null gives
/// the property its type's empty value. Unknown names are skipped.
ObjectRef CreateInstance(const TypeInfo& type, const ValueMap& propertyNameAndValue);

/// The topmost class along the first bases.
const TypeInfo& GetRoot(const TypeInfo& type);
/// A class is its own child.
bool IsChild(const TypeInfo& type, const TypeInfo& target);

/// The properties of a record, or of what a pointer or handle points to, as texts. That of a null
/// property is empty.
OrderedMap<std::string, std::string> GetFieldNameFromObj(const Value& object);

/// Logs the registered classes that derive from T.
template <class T>
void GetClassesImplementSpecifieldInterface() {
    Detail::LogImplementers(TypeOf<T>());
}

}  // namespace Orvane::Core::TypeUtil
