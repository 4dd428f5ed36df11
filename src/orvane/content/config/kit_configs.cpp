/*
 * Builds the paths of the kits' configuration files and checks the time settings as they are read.
 * Content files sit under HotUpdate/Configs in the app folder, guides under the Guide folder below
 * the data path, and version files in the persistent folder. The two shared records start out null
 * here and are filled elsewhere.
 */
#include "orvane/content/config/kit_configs.h"

#include <cmath>

#include "orvane/core/files/path_util.h"
#include "orvane/core/json/json_util.h"
#include "orvane/engine/host/application.h"

namespace Orvane::Config {
namespace {

std::string ContentPath(std::string_view assetName) {
    return Format("{0}/AssetPackages/HotUpdate/Configs/{1}", Application::host().appFolder,
                  assetName);
}

std::string GuidePath(std::string_view fileName) {
    return Format("{0}/AssetPackages/HotUpdate/Configs/Guide/{1}", Core::PathUtil::DataPath(),
                  fileName);
}

}  // namespace

std::shared_ptr<SensitiveWordConfig> SensitiveWordConfig::entity;
std::shared_ptr<TimeConfig> TimeConfig::entity;

TimeConfig TimeConfig::Read(std::string_view json) {
    auto config = Core::JsonUtil::ToObject<TimeConfig>(json);
    // Tested on the converted float, before the record is handed out, so no caller of Read gets an
    // interval that is infinite or NaN.
    if (!std::isfinite(config.retryInterval))
        throw FormatError("retryInterval: not a finite number of seconds");
    return config;
}

std::string LocalizationConfig::GetConfigSavePath() {
    return ContentPath(assetName);
}

std::string DynamicSpriteAtlasConfig::GetConfigSavePath() {
    return ContentPath(assetName);
}

std::string SensitiveWordConfig::GetConfigSavePath() {
    return ContentPath(assetName);
}

std::string TimeConfig::GetConfigSavePath() {
    return ContentPath(assetName);
}

std::string GuideConfig::guideListFilePath() {
    return GuidePath(guideList);
}

std::string GuideConfig::GetGuideJsonPath(int id) {
    // Id 7 gives "Guide_7.json" inside the Guide folder.
    return GuidePath(Format("{0}{1}.json", guideFile, id));
}

std::string VersionConfig::GetConfigSavePath() {
    return Application::host().persistentFolder + "/Version/" + assetName;
}

std::string GameVersionNoticeConfig::GetConfigSavePath(std::string_view version) {
    // The "v" is added here: version "1.2.0" gives "v1.2.0.json".
    return Format("{0}/Version/UpdateNotice/v{1}.json", Application::host().persistentFolder,
                  version);
}

}  // namespace Orvane::Config
