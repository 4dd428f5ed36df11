#include "orvane/sdk/analytics/analytics_sdk.h"

namespace SDK {

void AnalyticsSDKAndroid::InitAnalyticsSDK() {
    plugin_.Bind();
}

void AnalyticsSDKAndroid::OnEvent(const PluginText& eventId, E_AnalyticsType analyticsType) {
    plugin_.Call("onEvent", eventId, analyticsType);
}

void AnalyticsSDKAndroid::OnEvent(const PluginText& eventId, const PluginText& eventData,
                                  E_AnalyticsType analyticsType) {
    plugin_.Call("onEvent", eventId, eventData, analyticsType);
}

void AnalyticsSDKAndroid::OnTrackUserSetOnceEvent(const PluginText& userData,
                                                  E_AnalyticsType analyticsType) {
    plugin_.Call("onTrackUserSetOnce", userData, analyticsType);
}

void AnalyticsSDKAndroid::OnTrackUserSetEvent(const PluginText& userData,
                                              E_AnalyticsType analyticsType) {
    plugin_.Call("onTrackUserSet", userData, analyticsType);
}

void AnalyticsSDKAndroid::OnTrackUserAdd(const PluginText& userData,
                                         E_AnalyticsType analyticsType) {
    plugin_.Call("onTrackUserAdd", userData, analyticsType);
}

}  // namespace SDK
