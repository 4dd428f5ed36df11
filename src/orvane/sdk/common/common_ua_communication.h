#pragma once

#include <string>

#include "orvane/engine/plugin/plugin_receiver.h"

namespace SDK {

/// Hands the plug-in's consent and notice messages to the common service of the moment.
class CommonUACommunication : public Orvane::PluginReceiver {
public:
    CommonUACommunication();

    void IsEU(const std::string& state);
    void NoticeSucceedCallBack(const std::string& json);
    void NoticeFailCallBack(const std::string& json);
};

}  // namespace SDK
