#pragma once

#include <array>
#include <memory>
#include <string_view>
#include <type_traits>

#include "orvane/base/reflection/enum_names.h"
#include "orvane/engine/plugin/plugin_bridge.h"

namespace SDK {

using Orvane::PluginText;

/// A service's hold on its object in the plug-in. Arguments are texts, 32-bit integers and
/// enumerators, which pass by name.
class PluginLink {
public:
    /// `className` must outlive the link, as a literal does.
    explicit PluginLink(std::string_view className) : className_(className) {}

    /// Reads the class's "Instance". Raises a PluginError when that fails, or there is no plug-in.
    void Bind();
    bool isBound() const { return object_ != nullptr; }

    void Call(std::string_view method, const auto&... arguments) const {
        object().Call(method, Pack(arguments...));
    }
    bool CallForFlag(std::string_view method, const auto&... arguments) const {
        return object().CallForFlag(method, Pack(arguments...));
    }
    PluginText CallForText(std::string_view method, const auto&... arguments) const {
        return object().CallForText(method, Pack(arguments...));
    }

private:
    template <class T>
    static Orvane::PluginArgument ToArgument(const T& value) {
        if constexpr (std::is_enum_v<T>) {
            return PluginText(Orvane::EnumName(value));
        } else {
            return value;
        }
    }
    static auto Pack(const auto&... arguments) {
        return std::array<Orvane::PluginArgument, sizeof...(arguments)>{ToArgument(arguments)...};
    }

    Orvane::PluginObject& object() const;

    std::string_view className_;
    std::unique_ptr<Orvane::PluginObject> object_;
};

}  // namespace SDK
