#include "orvane/sdk/ads/ad_sdk.h"

#include "orvane/base/text/format.h"
#include "orvane/base/text/parse.h"

namespace SDK {

void AdSDKBase::ShowInterstitialAd(const PluginText& adPosition,
                                   const Action<E_AdCallBackState>& intersCallBack,
                                   const Action<double>& revenueCallBack) {
    Keep(InterstitialAdCallBack, intersCallBack);
    Keep(AdRevenueCallBack, revenueCallBack);
}

void AdSDKBase::ShowRewardVideoAd(const PluginText& adPosition,
                                  const Action<E_AdCallBackState>& rewardCallBack,
                                  const Action<double>& revenueCallBack) {
    Keep(RewardVideoAdCallBack, rewardCallBack);
    Keep(AdRevenueCallBack, revenueCallBack);
}

void AdSDKBase::OnAdRevenueCallBack(std::string_view revenue) const {
    const auto amount = Orvane::ParseNumber<double>(revenue);
    if (!amount) throw Orvane::FormatError(Orvane::Format("\"{0}\" is no ad revenue", revenue));
    AdRevenueCallBack(*amount);
}

void AdSDKAndroid::InitAdSDK() {
    plugin_.Bind();
}

bool AdSDKAndroid::IsReady(E_AdType adType) {
    return plugin_.CallForFlag("isReady", adType);
}

void AdSDKAndroid::ShowInterstitialAd(const PluginText& adPosition,
                                      const Action<E_AdCallBackState>& intersCallBack,
                                      const Action<double>& revenueCallBack) {
    AdSDKBase::ShowInterstitialAd(adPosition, intersCallBack, revenueCallBack);
    plugin_.Call("showInterstitialAd", adPosition);
}

void AdSDKAndroid::ShowRewardVideoAd(const PluginText& adPosition,
                                     const Action<E_AdCallBackState>& rewardCallBack,
                                     const Action<double>& revenueCallBack) {
    AdSDKBase::ShowRewardVideoAd(adPosition, rewardCallBack, revenueCallBack);
    plugin_.Call("showRewardVideoAd", adPosition);
}

}  // namespace SDK
