#pragma once

#include <map>
#include <string>
#include <string_view>
#include <typeinfo>

#include <boost/preprocessor/cat.hpp>

#include "orvane/base/lifetime/delegate.h"

/// Lets the host find a static method without parameters by name. Goes in a source file of a game
/// module: `ORVANE_EXPORT(Game::GameEntry, Run);`
#define ORVANE_EXPORT(Class, Method)                                            \
    [[maybe_unused]] static const bool BOOST_PP_CAT(orvaneExported, __LINE__) = \
        ::Orvane::Module::Export(typeid(Class), #Method, &Class::Method)

namespace Orvane {

/// A shared library that was loaded from its bytes. It stays loaded until the process ends, since
/// the host keeps its classes and callbacks.
class Module {
public:
    /// Runs the module's static initialisers, so check downloaded bytes first. Main thread only.
    ///
    /// Raises a FormatError, before any of its code has run, for bytes that are no module, were
    /// built for another processor or framework version or cannot be linked, and an
    /// InvalidOperationError when a module of that name is loaded already.
    static const Module& Load(std::string_view bytes);

    /// The assembly under which its classes are registered.
    const std::string& name() const { return name_; }

    /// An exported method, as in ("Game.GameEntry", "Run"). Raises a MissingKeyError that says
    /// whether the type or the method is missing.
    Action<> GetMethod(std::string_view typeName, std::string_view methodName) const;

    /// For ORVANE_EXPORT. Does nothing in code that is not being loaded as a module.
    static bool Export(const std::type_info& type, const char* methodName, void (*method)());

private:
    using Methods = std::map<std::string, void (*)(), std::less<>>;

    std::string name_;
    std::map<std::string, Methods, std::less<>> methodsByType_;
};

}  // namespace Orvane
