#pragma once

#include <string>
#include <string_view>

#include "orvane/base/containers/ordered_map.h"
#include "orvane/engine/scene/scene_object.h"

namespace Orvane {

/// A component that hears the messages which the plug-in addresses to its scene object.
class PluginReceiver : public Component {
public:
    /// False when it has no method of that name.
    bool Receive(std::string_view method, const std::string& text) const {
        const auto* handler = methods_.Find(method);
        if (handler) (*handler)(text);
        return handler != nullptr;
    }

protected:
    void Accept(std::string method, Action<std::string> handler) {
        methods_.Add(std::move(method), std::move(handler));
    }

private:
    OrderedMap<std::string, Action<std::string>> methods_;
};

}  // namespace Orvane
