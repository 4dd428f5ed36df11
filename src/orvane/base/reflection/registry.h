#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <boost/preprocessor/cat.hpp>

#include "orvane/base/reflection/reflect.h"

/// The assembly that a source file's classes belong to. A game module's build sets it.
#ifndef ORVANE_ASSEMBLY
#define ORVANE_ASSEMBLY "Orvane"
#endif

/// Makes a class available to data, as "Full.Name,Assembly". Goes in its source file. Types after
/// the class are the parameters of a constructor: `ORVANE_REGISTER(ShopPanel, std::string);`
#define ORVANE_REGISTER(...)                                                      \
    [[maybe_unused]] static const bool BOOST_PP_CAT(orvaneRegistered, __LINE__) = \
        ::Orvane::TypeRegistry::Register<__VA_ARGS__>(ORVANE_ASSEMBLY)

namespace Orvane {

/// A class that data may name.
struct RegisteredClass {
    const TypeInfo* type = nullptr;
    std::string assembly;
    std::size_t parameterCount = 0;
    std::shared_ptr<void> (*construct)(const Values& args) = nullptr;

    /// A new object. Raises an ArgumentError or a CastError when no constructor takes `args`.
    ObjectRef Create(const Values& args = {}) const;
};

/// Classes by name. Usable from any thread; entries are never removed.
namespace TypeRegistry {

void Add(RegisteredClass entry);

/// By "Full.Name,Assembly", or by "Full.Name" in any assembly. Null when there is none.
const RegisteredClass* Find(std::string_view typeText);

/// In the order registered.
std::vector<const RegisteredClass*> All();

/// Any type whose record exists, registered or not, by its full name; else null.
const TypeInfo* FindKnownType(std::string_view fullName);

template <class T, class... Parameters>
bool Register(std::string assembly) {
    RegisteredClass entry{&TypeOf<T>(), std::move(assembly), sizeof...(Parameters)};
    if constexpr (sizeof...(Parameters) > 0) {
        entry.construct = [](const Values& args) {
            return [&]<std::size_t... I>(std::index_sequence<I...>) -> std::shared_ptr<void> {
                return std::shared_ptr<T>(Access::New<T>(args[I].As<Parameters>()...));
            }(std::index_sequence_for<Parameters...>());
        };
    }
    Add(std::move(entry));
    // A family of classes, such as the components, may keep a table of its own.
    if constexpr (requires { T::template OnRegister<T>(); }) T::template OnRegister<T>();
    return true;
}

}  // namespace TypeRegistry
}  // namespace Orvane
