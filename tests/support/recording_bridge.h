#pragma once

#include <memory>
#include <string>
#include <vector>

#include "orvane/engine/plugin/plugin_bridge.h"

namespace Orvane::Testing {

/// A plug-in that has every class and method, and notes what it is asked.
class RecordingBridge : public PluginBridge {
public:
    /// Makes one the host's bridge, which keeps it to the end.
    static RecordingBridge& Install();

    std::unique_ptr<PluginObject> Bind(std::string_view className, std::string_view field) override;

    /// Class names, in the order bound.
    std::vector<std::string> bound;
    /// Each as `method(text, 1, null)`.
    std::vector<std::string> calls;

    bool flagAnswer = true;
    PluginText textAnswer = R"({"deviceId":"test-device"})";
};

}  // namespace Orvane::Testing
