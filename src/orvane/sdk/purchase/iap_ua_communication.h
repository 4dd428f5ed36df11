#pragma once

#include <string>

#include "orvane/engine/plugin/plugin_receiver.h"

namespace SDK {

/// Hands the plug-in's purchase messages to the purchase service of the moment.
class IAPUACommunication : public Orvane::PluginReceiver {
public:
    IAPUACommunication();

    void QueryProductDetailsSuccessCallBack(const std::string& json);
    void PurchaseSuccessCallBack(const std::string& json);
    void QueryPurchasesInAppCallBack(const std::string& json);
    void QueryPurchasesSubsSuccessCallBack(const std::string& json);
    void ConsumeProductSuccessCallBack(const std::string& json);
    void VerifyPurchaseCallBack(const std::string& json);
    void IAPFailCallBack(const std::string& json);
};

}  // namespace SDK
