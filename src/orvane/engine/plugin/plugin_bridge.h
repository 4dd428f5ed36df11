#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>

#include "orvane/base/errors.h"

namespace Orvane {

/// An absent text crosses the bridge as null.
using PluginText = std::optional<std::string>;
using PluginArgument = std::variant<PluginText, std::int32_t>;
using PluginArguments = std::span<const PluginArgument>;

/// A missing class, field or method, or an error that the plug-in raised.
class PluginError : public Error {
public:
    using Error::Error;
};

/// An object of the plug-in. A method is chosen by its name and its arguments; a call blocks until
/// the plug-in returns, and raises a PluginError when it fails.
class PluginObject {
public:
    virtual ~PluginObject() = default;

    virtual void Call(std::string_view method, PluginArguments arguments) = 0;
    virtual bool CallForFlag(std::string_view method, PluginArguments arguments) = 0;
    virtual PluginText CallForText(std::string_view method, PluginArguments arguments) = 0;
};

/// The way to the platform's plug-in. A back end answers through Plugins::PostMessage.
class PluginBridge {
public:
    virtual ~PluginBridge() = default;

    /// The object in a static field of the class with that dotted name. Never null.
    virtual std::unique_ptr<PluginObject> Bind(std::string_view className,
                                               std::string_view field) = 0;
};

}  // namespace Orvane
