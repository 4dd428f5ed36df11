#include "orvane/sdk/ads/ad_ua_communication.h"

#include "orvane/base/text/parse.h"
#include "orvane/sdk/bridge/log_tool.h"
#include "orvane/sdk/sdk_manager.h"

namespace SDK {

using namespace Orvane;

namespace {

E_AdCallBackState ParseState(std::string_view text) {
    const auto number = ParseNumber<int>(text);
    if (!number) throw FormatError(Format("\"{0}\" is no ad state", text));
    return static_cast<E_AdCallBackState>(*number);
}

}  // namespace

AdUACommunication::AdUACommunication() {
    Accept("InterstitialAdCallBackState", {this, &AdUACommunication::InterstitialAdCallBackState});
    Accept("RewardVideoAdCallBackState", {this, &AdUACommunication::RewardVideoAdCallBackState});
    Accept("AdRevenueCallBack", {this, &AdUACommunication::AdRevenueCallBack});
}

void AdUACommunication::InterstitialAdCallBackState(const std::string& adState) {
    LogTool::D("AdUACommunication === InterstitialAdCallBackState ===> adState:" + adState);
    SDKManager::MyAdSDK()->OnInterstitialAdCallBack(ParseState(adState));
}

void AdUACommunication::RewardVideoAdCallBackState(const std::string& adState) {
    LogTool::D("AdUACommunication === RewardVideoAdCallBackState ===> adState:" + adState);
    SDKManager::MyAdSDK()->OnRewardedVideoAdCallBack(ParseState(adState));
}

void AdUACommunication::AdRevenueCallBack(const std::string& revenue) {
    LogTool::D("AdUACommunication === AdRevenueCallBack ===> revenue:" + revenue);
    SDKManager::MyAdSDK()->OnAdRevenueCallBack(revenue);
}

}  // namespace SDK
