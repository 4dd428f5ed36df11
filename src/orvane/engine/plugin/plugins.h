#pragma once

#include <memory>
#include <string>

#include "orvane/engine/plugin/plugin_bridge.h"

/// The platform's plug-in, where there is one.
namespace Orvane::Plugins {

/// For the host, before the first frame.
void SetBridge(std::shared_ptr<PluginBridge> bridge);
/// Null on a platform without a plug-in.
PluginBridge* bridge();

/// From any thread. In the next frame, on the main thread and in the order posted, every
/// PluginReceiver with that method on the named scene object gets the text. It is logged as an
/// error when there is none, and when one raises.
void PostMessage(std::string objectName, std::string method, std::string text);

}  // namespace Orvane::Plugins
