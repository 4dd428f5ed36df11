// The files that the kits read. At run time a kit loads its file by `assetName`; the paths say
// where it sits in a project's content.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "orvane/base/reflection/reflect.h"

namespace Orvane::Config {

struct LocalizationConfig {
    static constexpr const char* assetName = "localizationConfig.json";
    static std::string GetConfigSavePath();
};

struct DynamicSpriteAtlasConfig {
    static constexpr const char* assetName = "dynamicSpriteAtlasConfig.json";
    static constexpr const char* commonAtlas = "QbCommon";
    static std::string GetConfigSavePath();
};

struct SensitiveWordConfig {
    ORVANE_DESCRIBE(SensitiveWordConfig, (), ());

    static constexpr const char* assetName = "sensitiveWord.json";
    /// Null until SensitiveWordManager has read the file.
    static std::shared_ptr<SensitiveWordConfig> entity;
    static std::string GetConfigSavePath();
};

struct TimeConfig {
    /// Of the time service.
    std::string url;
    int maxRetries = 0;
    /// In seconds.
    float retryInterval = 0;
    ORVANE_DESCRIBE(TimeConfig, (), (url, maxRetries, retryInterval));

    static constexpr const char* assetName = "timeConfig.json";
    /// Raises a FormatError for a text that is no such record, or whose interval is no finite
    /// number, after which a failed fetch would never be tried again nor given up.
    static TimeConfig Read(std::string_view json);
    /// Null until TimeManager has read the file.
    static std::shared_ptr<TimeConfig> entity;
    static std::string GetConfigSavePath();
};

struct GuideConfig {
    /// The one configuration file that is not protected.
    static constexpr const char* guideList = "GuideList.json";
    /// Followed by a guide's id and ".json".
    static constexpr const char* guideFile = "Guide_";
    static std::string guideListFilePath();
    static std::string GetGuideJsonPath(int id);
};

/// The local version file, which lives in the persistent data folder.
struct VersionConfig {
    static constexpr const char* assetName = "gameVersion.json";
    static std::string GetConfigSavePath();
};

struct GameVersionNoticeConfig {
    /// A place in the persistent data folder for a game that wants to keep a notice.
    static std::string GetConfigSavePath(std::string_view version);
};

}  // namespace Orvane::Config
