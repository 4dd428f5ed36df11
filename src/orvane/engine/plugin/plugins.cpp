#include "orvane/engine/plugin/plugins.h"

#include <vector>

#include "orvane/base/lifetime/immortal.h"
#include "orvane/engine/host/log.h"
#include "orvane/engine/plugin/plugin_receiver.h"
#include "orvane/engine/routines/main_thread.h"

namespace Orvane::Plugins {
namespace {

struct State {
    std::shared_ptr<PluginBridge> bridge;
};

void Deliver(const std::string& objectName, const std::string& method, const std::string& text) {
    // A receiver may make or destroy receivers, itself among them: those there when the message
    // came hear it, unless they are gone by their turn.
    std::vector<Handle<PluginReceiver>> receivers;
    if (const auto* object = SceneObject::Find(objectName)) {
        for (auto* receiver : object->GetComponents<PluginReceiver>()) {
            receivers.emplace_back(receiver);
        }
    }
    bool isHeard = false;
    for (const auto& receiver : receivers) {
        if (receiver) isHeard |= receiver->Receive(method, text);
    }
    if (!isHeard) throw MissingKeyError("Nothing receives it");
}

}  // namespace

void SetBridge(std::shared_ptr<PluginBridge> bridge) {
    Immortal<State>().bridge = std::move(bridge);
}

PluginBridge* bridge() {
    return Immortal<State>().bridge.get();
}

void PostMessage(std::string objectName, std::string method, std::string text) {
    MainThread::Post(
        [objectName = std::move(objectName), method = std::move(method), text = std::move(text)] {
            Log::Guarded(Format("The plug-in's message {0} to {1}", method, objectName),
                         [&] { Deliver(objectName, method, text); });
        });
}

}  // namespace Orvane::Plugins
