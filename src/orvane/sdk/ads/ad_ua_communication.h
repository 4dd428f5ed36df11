#pragma once

#include <string>

#include "orvane/engine/plugin/plugin_receiver.h"

namespace SDK {

/// Hands the plug-in's ad messages to the ad service of the moment.
class AdUACommunication : public Orvane::PluginReceiver {
public:
    AdUACommunication();

    void InterstitialAdCallBackState(const std::string& adState);
    void RewardVideoAdCallBackState(const std::string& adState);
    void AdRevenueCallBack(const std::string& revenue);
};

}  // namespace SDK
