#pragma once

#include <memory>

#include "orvane/base/lifetime/handle.h"
#include "orvane/sdk/account/account_sdk.h"
#include "orvane/sdk/ads/ad_sdk.h"
#include "orvane/sdk/analytics/analytics_sdk.h"
#include "orvane/sdk/common/common_sdk.h"
#include "orvane/sdk/common/platform_info.h"
#include "orvane/sdk/purchase/iap_sdk.h"

/// The game's one way to the platform's services. Main thread only.
///
///     SDKManager::MyCommonSDK()->HideSplash();
namespace SDK::SDKManager {

void Init();

/// Readies the object "UACommunication", which hears the plug-in, and makes the six services: the
/// Android ones when the host has set a plug-in bridge, and otherwise the base classes. Doing so
/// again drops every stored callback. A plug-in class that cannot be bound raises a PluginError.
void InitALLSDK();

// Each is null before Init, and using it then raises a NullError.
Orvane::Handle<AnalyticsSDKBase> MyAnalyticsSDK();
Orvane::Handle<PlatformInfoBase> MyPlatformInfo();
Orvane::Handle<AdSDKBase> MyAdSDK();
Orvane::Handle<IAPSDKBase> MyIAPSDK();
Orvane::Handle<CommonSDKBase> MyCommonSDK();
Orvane::Handle<AccountSDKBase> MyAccountSDK();

void SetMyAnalyticsSDK(std::shared_ptr<AnalyticsSDKBase> service);
void SetMyPlatformInfo(std::shared_ptr<PlatformInfoBase> service);
void SetMyAdSDK(std::shared_ptr<AdSDKBase> service);
void SetMyIAPSDK(std::shared_ptr<IAPSDKBase> service);
void SetMyCommonSDK(std::shared_ptr<CommonSDKBase> service);
void SetMyAccountSDK(std::shared_ptr<AccountSDKBase> service);

}  // namespace SDK::SDKManager
