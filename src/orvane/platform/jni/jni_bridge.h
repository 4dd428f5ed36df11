#pragma once

#include <jni.h>

#include "orvane/engine/plugin/plugin_bridge.h"

namespace Orvane {

/// Reaches a plug-in written in Java. A method is found by its name and the arguments it accepts;
/// a whole number fits both `int` and `Integer`. A Java exception becomes a PluginError.
///
/// Any thread may call, but on Android only a thread that Java started sees the app's classes, so
/// make the bridge and bind objects there.
class JniBridge : public PluginBridge {
public:
    /// `machine` must outlive the bridge and its objects. Connects orvane.PluginHost, through which
    /// the plug-in answers, and raises a PluginError when that class is missing.
    explicit JniBridge(JavaVM& machine);

    std::unique_ptr<PluginObject> Bind(std::string_view className, std::string_view field) override;

private:
    JavaVM& machine_;
};

}  // namespace Orvane
