/*
 * Stands in for the host's plug-ins: it writes down what is asked and gives preset answers. Bind
 * notes the class name and returns an object that refers back to the bridge, and that object adds
 * a line to the bridge's list for each call.
 */
#include "support/recording_bridge.h"

#include "orvane/base/text/format.h"
#include "orvane/base/text/strings.h"
#include "orvane/engine/plugin/plugins.h"

namespace Orvane::Testing {
namespace {

class RecordingObject : public PluginObject {
public:
    explicit RecordingObject(RecordingBridge& bridge) : bridge_(bridge) {}

    void Call(std::string_view method, PluginArguments arguments) override {
        std::vector<std::string> texts;
        for (const auto& argument : arguments) {
            // Text without a value is noted as null, and an argument that is not text is read as
            // an int.
            const auto* text = std::get_if<PluginText>(&argument);
            texts.push_back(text ? text->value_or("null") : ToText(std::get<int>(argument)));
        }
        bridge_.calls.push_back(Format("{0}({1})", method, Strings::Join(texts, ", ")));
    }
    bool CallForFlag(std::string_view method, PluginArguments arguments) override {
        Call(method, arguments);
        // Read at the time of the call, so a test may change the answer between calls.
        return bridge_.flagAnswer;
    }
    PluginText CallForText(std::string_view method, PluginArguments arguments) override {
        Call(method, arguments);
        return bridge_.textAnswer;
    }

private:
    // A bare reference, so the bridge must outlive the objects that it binds.
    RecordingBridge& bridge_;
};

}  // namespace

RecordingBridge& RecordingBridge::Install() {
    const auto bridge = std::make_shared<RecordingBridge>();
    Plugins::SetBridge(bridge);
    return *bridge;
}

std::unique_ptr<PluginObject> RecordingBridge::Bind(std::string_view className, std::string_view) {
    bound.emplace_back(className);
    return std::make_unique<RecordingObject>(*this);
}

}  // namespace Orvane::Testing
