#pragma once

#include "orvane/sdk/bridge/service.h"

namespace SDK {

enum class E_AnalyticsType { GA, Firebase, RkData, Adjust };
ORVANE_DESCRIBE_ENUM(E_AnalyticsType, GA, Firebase, RkData, Adjust)

/// Sends events and user properties to an analytics destination; nothing comes back.
/// `eventData` and `userData` are JSON objects, passed on as they are.
class AnalyticsSDKBase : public Service {
public:
    virtual void InitAnalyticsSDK() {}
    virtual void OnEvent(const PluginText& eventId, E_AnalyticsType analyticsType) {}
    virtual void OnEvent(const PluginText& eventId, const PluginText& eventData,
                         E_AnalyticsType analyticsType) {}
    virtual void OnTrackUserSetOnceEvent(const PluginText& userData,
                                         E_AnalyticsType analyticsType) {}
    virtual void OnTrackUserSetEvent(const PluginText& userData, E_AnalyticsType analyticsType) {}
    virtual void OnTrackUserAdd(const PluginText& userData, E_AnalyticsType analyticsType) {}
};

class AnalyticsSDKAndroid : public AnalyticsSDKBase {
public:
    void InitAnalyticsSDK() override;
    void OnEvent(const PluginText& eventId, E_AnalyticsType analyticsType) override;
    void OnEvent(const PluginText& eventId, const PluginText& eventData,
                 E_AnalyticsType analyticsType) override;
    void OnTrackUserSetOnceEvent(const PluginText& userData,
                                 E_AnalyticsType analyticsType) override;
    void OnTrackUserSetEvent(const PluginText& userData, E_AnalyticsType analyticsType) override;
    void OnTrackUserAdd(const PluginText& userData, E_AnalyticsType analyticsType) override;

private:
    PluginLink plugin_{"veltrane.analytics.AnalyticsManager"};
};

class AnalyticsSDKIOS : public AnalyticsSDKBase {};

}  // namespace SDK
