/*
 * Turns the plug-in's purchase messages into calls on the purchase service. The constructor ties
 * message names to methods; a method reads the JSON text into its record and passes it to the
 * matching On method, which runs the game's stored callback. No state is kept here, so the service
 * must exist before a message comes.
 */
#include "orvane/sdk/purchase/iap_ua_communication.h"

#include "orvane/base/json/json.h"
#include "orvane/sdk/bridge/log_tool.h"
#include "orvane/sdk/sdk_manager.h"

namespace SDK {

using namespace Orvane;

IAPUACommunication::IAPUACommunication() {
    // The texts are the names under which messages arrive, so renaming a method must leave its
    // text as it is.
    Accept("QueryProductDetailsSuccessCallBack",
           {this, &IAPUACommunication::QueryProductDetailsSuccessCallBack});
    Accept("PurchaseSuccessCallBack", {this, &IAPUACommunication::PurchaseSuccessCallBack});
    Accept("QueryPurchasesInAppCallBack", {this, &IAPUACommunication::QueryPurchasesInAppCallBack});
    Accept("QueryPurchasesSubsSuccessCallBack",
           {this, &IAPUACommunication::QueryPurchasesSubsSuccessCallBack});
    Accept("ConsumeProductSuccessCallBack",
           {this, &IAPUACommunication::ConsumeProductSuccessCallBack});
    Accept("VerifyPurchaseCallBack", {this, &IAPUACommunication::VerifyPurchaseCallBack});
    Accept("IAPFailCallBack", {this, &IAPUACommunication::IAPFailCallBack});
}

void IAPUACommunication::QueryProductDetailsSuccessCallBack(const std::string& json) {
    // Logged before it is read, so that text which Json::Read refuses can still be seen.
    LogTool::D("IAPUACommunication ===> detials:" + json);
    SDKManager::MyIAPSDK()->OnProductDetailsCallBack(Json::Read<ProductDetailsInfo>(json));
}

void IAPUACommunication::PurchaseSuccessCallBack(const std::string& json) {
    // The service is looked up for each message, so one set through SetMyIAPSDK gets the next.
    SDKManager::MyIAPSDK()->OnPurchaseCallBack(Json::Read<PurchaseInfo>(json));
}

void IAPUACommunication::QueryPurchasesInAppCallBack(const std::string& json) {
    SDKManager::MyIAPSDK()->OnQueryPurchasesInappCallBack(Json::Read<QueryInAppInfo>(json));
}

void IAPUACommunication::QueryPurchasesSubsSuccessCallBack(const std::string& json) {
    SDKManager::MyIAPSDK()->OnQueryPurchasesSubsCallBack(Json::Read<QuerySubsInfo>(json));
}

void IAPUACommunication::ConsumeProductSuccessCallBack(const std::string& json) {
    SDKManager::MyIAPSDK()->OnConsumeProductCallBack(Json::Read<ConsumeProductInfo>(json));
}

void IAPUACommunication::VerifyPurchaseCallBack(const std::string& json) {
    SDKManager::MyIAPSDK()->OnVerifyPurchaseCallBack(Json::Read<VerifyPurchaseInfo>(json));
}

void IAPUACommunication::IAPFailCallBack(const std::string& json) {
    SDKManager::MyIAPSDK()->OnFailCallBack(Json::Read<IAPFailInfo>(json));
}

}  // namespace SDK
