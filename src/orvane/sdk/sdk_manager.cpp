/*
 * Creates the six platform services and hands them out. InitALLSDK first readies the receivers and
 * the ThreadHelper, then makes the services, and only then starts them, so that an answer from the
 * plug-in finds both a receiver and a service. The getters and setters share the one Services
 * record, which has no lock.
 */
#include "orvane/sdk/sdk_manager.h"

#include "orvane/base/lifetime/immortal.h"
#include "orvane/engine/host/log.h"
#include "orvane/engine/plugin/plugins.h"
#include "orvane/sdk/account/account_ua_communication.h"
#include "orvane/sdk/ads/ad_ua_communication.h"
#include "orvane/sdk/common/common_ua_communication.h"
#include "orvane/sdk/http/thread_helper.h"
#include "orvane/sdk/purchase/iap_ua_communication.h"

namespace SDK::SDKManager {

using namespace Orvane;

namespace {

constexpr auto receiverName = "UACommunication";

struct Services {
    std::shared_ptr<AnalyticsSDKBase> analytics;
    std::shared_ptr<PlatformInfoBase> platformInfo;
    std::shared_ptr<AdSDKBase> ads;
    std::shared_ptr<IAPSDKBase> purchases;
    std::shared_ptr<CommonSDKBase> common;
    std::shared_ptr<AccountSDKBase> account;
};

Services& services() {
    return Immortal<Services>();
}

SceneObject& ReceiverObject() {
    // A second InitALLSDK finds the object made by the first. KeepAcrossScenes keeps a scene
    // change from taking the receivers away.
    if (auto* found = SceneObject::Find(receiverName)) return *found;
    auto& made = SceneObject::Create(receiverName);
    made.KeepAcrossScenes();
    return made;
}

template <class Receiver>
void AddIfMissing(SceneObject& object) {
    // Keeps a repeated InitALLSDK from adding a second receiver of the same type.
    if (!object.GetComponent<Receiver>()) object.AddComponent<Receiver>();
}

template <class Android, class Base>
void Make(std::shared_ptr<Base>& service) {
    // Base comes from the argument and Android is named by the caller; Android must derive from
    // Base, for both branches to meet as shared_ptr<Base>. The assignment lets go of the service
    // that was there.
    service = Plugins::bridge() ? std::make_shared<Android>() : std::make_shared<Base>();
}

}  // namespace

void Init() {
    InitALLSDK();
}

void InitALLSDK() {
    Log::Info("SDKMgr SDK InitALLSDK");
    auto& receiver = ReceiverObject();
    AddIfMissing<AdUACommunication>(receiver);
    AddIfMissing<IAPUACommunication>(receiver);
    AddIfMissing<CommonUACommunication>(receiver);
    AddIfMissing<AccountUACommunication>(receiver);
    ThreadHelper::Instance();  // Made here, so that it exists before any worker asks for it.

    Make<AnalyticsSDKAndroid>(services().analytics);
    Make<PlatformInfoAndroid>(services().platformInfo);
    Make<AdSDKAndroid>(services().ads);
    Make<IAPSDKAndroid>(services().purchases);
    Make<CommonSDKAndroid>(services().common);
    Make<AccountSDKAndroid>(services().account);

    // PlatformInfo has no such call. An error raised by one of these leaves those after it not
    // started, although the six services exist by then.
    MyAnalyticsSDK()->InitAnalyticsSDK();
    MyAdSDK()->InitAdSDK();
    MyIAPSDK()->InitIAPSDK();
    MyCommonSDK()->InitCommonSDK();
    MyAccountSDK()->InitAccountSDK();
}

Handle<AnalyticsSDKBase> MyAnalyticsSDK() {
    return services().analytics.get();
}

Handle<PlatformInfoBase> MyPlatformInfo() {
    return services().platformInfo.get();
}

Handle<AdSDKBase> MyAdSDK() {
    return services().ads.get();
}

Handle<IAPSDKBase> MyIAPSDK() {
    return services().purchases.get();
}

Handle<CommonSDKBase> MyCommonSDK() {
    return services().common.get();
}

Handle<AccountSDKBase> MyAccountSDK() {
    return services().account.get();
}

// The setters only swap the pointer: the new service is not started, and callbacks stored in the
// old one are not carried over.
void SetMyAnalyticsSDK(std::shared_ptr<AnalyticsSDKBase> service) {
    services().analytics = std::move(service);
}

void SetMyPlatformInfo(std::shared_ptr<PlatformInfoBase> service) {
    services().platformInfo = std::move(service);
}

void SetMyAdSDK(std::shared_ptr<AdSDKBase> service) {
    services().ads = std::move(service);
}

void SetMyIAPSDK(std::shared_ptr<IAPSDKBase> service) {
    services().purchases = std::move(service);
}

void SetMyCommonSDK(std::shared_ptr<CommonSDKBase> service) {
    services().common = std::move(service);
}

void SetMyAccountSDK(std::shared_ptr<AccountSDKBase> service) {
    services().account = std::move(service);
}

}  // namespace SDK::SDKManager
