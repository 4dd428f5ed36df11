/*
 * Composes the content server's addresses from the loaded app configuration and the host's
 * platform. Each full address starts with the debug or release server, then "/CDN/" and the
 * platform's folder. Below that, assets are split by app version, while the version file and the
 * update notices share one Version folder.
 */
#include "orvane/content/config/url_config.h"

#include "orvane/content/config/app_config.h"
#include "orvane/content/config/kit_configs.h"
#include "orvane/core/logging/log_util.h"
#include "orvane/engine/host/application.h"
#include "orvane/engine/web/url.h"

namespace Orvane::Config::URLConfig {
namespace {

constexpr auto logTag = "URLConfig";

std::string PlatformRoot() {
    return GetResServer() + "/CDN/" + Platform();
}

}  // namespace

std::string GetResServer() {
    const auto& config = AppConfig::Loaded();
    return config.appType == AssetsKit::AppType::Debug ? config.resServerDebug
                                                       : config.resServerRelease;
}

std::string Platform() {
    switch (Application::host().platform) {
        case Orvane::Platform::Android: return "Android";
        case Orvane::Platform::IOS: return "IOS";
        case Orvane::Platform::WebGL: return "WebGL";
        // Hosts not named above share the "PC" folder.
        default: return "PC";
    }
}

std::string GetHotUpdateServerURL() {
    // For Android and appVersion "1.2.0" the address ends in "/CDN/Android/1.2.0".
    return PlatformRoot() + "/" + AppConfig::Loaded().appVersion;
}

std::string GetVersionServerURL() {
    const auto url = PlatformRoot() + "/Version/" + VersionConfig::assetName;
    // The log gets the address without its user information; the caller gets it whole.
    Core::LogUtil::LogFormat(logTag, "服务器版本号URL:{0}", Url::WithoutUserInfo(url));
    return url;
}

std::string GetUpdateNoticeURL(std::string_view version) {
    const auto url = Format("{0}/Version/UpdateNotice/{1}.json", PlatformRoot(), version);
    Core::LogUtil::LogFormat(logTag, "服务器版本更新公告URL:{0}", Url::WithoutUserInfo(url));
    return url;
}

}  // namespace Orvane::Config::URLConfig
