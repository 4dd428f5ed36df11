#pragma once

#include <string_view>

#include "orvane/sdk/bridge/service.h"

namespace SDK {

enum class E_AdType { InterstitialAd, RewardVideoAd };
ORVANE_DESCRIBE_ENUM(E_AdType, InterstitialAd, RewardVideoAd)

/// The plug-in sends these by number; one that has no name here is passed on all the same.
enum class E_AdCallBackState {
    LoadFailed,
    LoadSuccess,
    CallShow,
    Start,
    Display,
    DisplayFailed,
    Click,
    Completed,
    Rewarded,
    Close,
    NoRewarded
};
ORVANE_DESCRIBE_ENUM(E_AdCallBackState, LoadFailed, LoadSuccess, CallShow, Start, Display,
                     DisplayFailed, Click, Completed, Rewarded, Close, NoRewarded)

/// Interstitial and rewarded ads. One show is answered by a sequence of states.
class AdSDKBase : public Service {
public:
    virtual void InitAdSDK() {}
    virtual bool IsReady(E_AdType adType) { return false; }
    virtual void ShowInterstitialAd(const PluginText& adPosition,
                                    const Action<E_AdCallBackState>& intersCallBack,
                                    const Action<double>& revenueCallBack);
    virtual void ShowRewardVideoAd(const PluginText& adPosition,
                                   const Action<E_AdCallBackState>& rewardCallBack,
                                   const Action<double>& revenueCallBack);

    /// Raises a FormatError for a text that is no number.
    void OnAdRevenueCallBack(std::string_view revenue) const;
    void OnInterstitialAdCallBack(E_AdCallBackState state) const { InterstitialAdCallBack(state); }
    void OnRewardedVideoAdCallBack(E_AdCallBackState state) const { RewardVideoAdCallBack(state); }

    Action<E_AdCallBackState> InterstitialAdCallBack;
    Action<E_AdCallBackState> RewardVideoAdCallBack;
    Action<double> AdRevenueCallBack;
};

class AdSDKAndroid : public AdSDKBase {
public:
    void InitAdSDK() override;
    bool IsReady(E_AdType adType) override;
    void ShowInterstitialAd(const PluginText& adPosition,
                            const Action<E_AdCallBackState>& intersCallBack,
                            const Action<double>& revenueCallBack) override;
    void ShowRewardVideoAd(const PluginText& adPosition,
                           const Action<E_AdCallBackState>& rewardCallBack,
                           const Action<double>& revenueCallBack) override;

private:
    PluginLink plugin_{"veltrane.ad.AdManager"};
};

class AdSDKIOS : public AdSDKBase {};

}  // namespace SDK
