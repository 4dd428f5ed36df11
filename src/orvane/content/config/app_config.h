#pragma once

#include <memory>
#include <string>
#include <vector>

#include "orvane/base/reflection/reflect.h"

namespace Orvane::AssetsKit {

enum class AppType { Debug, Release };
ORVANE_DESCRIBE_ENUM(AppType, Debug, Release)

enum class AppPlayMode { Offline, Online, WebGL };
ORVANE_DESCRIBE_ENUM(AppPlayMode, Offline, Online, WebGL)

}  // namespace Orvane::AssetsKit

namespace Orvane::Config {

/// What "appConfig.json" says about the app. AppManager reads it at start-up.
struct AppConfig {
    /// The game module, and the assembly of the classes that data names.
    std::string gameAssembly;
    std::string orvaneAssembly;
    /// Of the game's guide and red-dot classes.
    std::string gameNameSpace;
    /// Whole numbers between dots, with an optional "v".
    std::string appVersion;
    std::string configRootPath;
    /// The content server, by `appType`.
    std::string resServerDebug;
    std::string resServerRelease;
    std::string serverDebug;
    std::string serverRelease;
    std::string packageName;
    /// The content that is downloaded before the game starts.
    std::vector<std::string> tags;
    int buildPipeline = 0;
    AssetsKit::AppPlayMode playMode{};
    AssetsKit::AppType appType{};
    /// The game server that answers the forced-update query.
    std::string serverAddress;
    /// The store: "Tap", "GP" or "CN".
    std::string chanel;
    ORVANE_DESCRIBE(AppConfig, (),
                    (gameAssembly, orvaneAssembly, gameNameSpace, appVersion, configRootPath,
                     resServerDebug, resServerRelease, serverDebug, serverRelease, packageName,
                     tags, buildPipeline, playMode, appType, serverAddress, chanel));

    static constexpr const char* assetName = "appConfig.json";

    /// Null until the configuration has been read. Main thread only.
    static std::shared_ptr<AppConfig> entity;
    /// `*entity`, or a NullError that says what is missing.
    static AppConfig& Loaded();

    /// In the app's built-in content.
    static std::string GetConfigSavePath();
};

}  // namespace Orvane::Config
