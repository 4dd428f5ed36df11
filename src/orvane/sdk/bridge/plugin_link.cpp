#include "orvane/sdk/bridge/plugin_link.h"

#include "orvane/base/text/format.h"
#include "orvane/engine/plugin/plugins.h"

namespace SDK {

using namespace Orvane;

void PluginLink::Bind() {
    auto* bridge = Plugins::bridge();
    if (!bridge) throw PluginError(Format("There is no plug-in to find {0} in", className_));
    object_ = bridge->Bind(className_, "Instance");
}

PluginObject& PluginLink::object() const {
    if (!object_) throw NullError(Format("The service of {0} is not initialised", className_));
    return *object_;
}

}  // namespace SDK
