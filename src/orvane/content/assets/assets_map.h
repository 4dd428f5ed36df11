#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "orvane/base/containers/ordered_map.h"

/// From the keys by which assets are asked for to their locations in the package.
/// Main thread only.
namespace Orvane::AssetsKit::AssetsMap {

/// Of the map's own file, in the packages folder.
inline constexpr const char* savePath = "HotUpdate/Configs/assetsMap.json";

/// Makes a location of a path in the packages folder.
inline constexpr const char* assetPackagesRootPath = "Assets/AssetPackages/{0}";
std::string LocationOf(std::string_view path);

/// Nothing until AssetsManager has loaded the map.
std::optional<TextMap<std::string>>& dic();

/// Keys are compared exactly.
std::optional<std::string> GetAssetPath(std::string_view key, bool logError);

}  // namespace Orvane::AssetsKit::AssetsMap

/// The endings of keys.
namespace Orvane::AssetsKit::AssetSuffix {

inline constexpr const char* prefab = ".prefab";
inline constexpr const char* scene = ".scene";
inline constexpr const char* audio = ".ogg";
inline constexpr const char* spriteAtlas = ".spriteatlas";
inline constexpr const char* asset = ".asset";
inline constexpr const char* json = ".json";
inline constexpr const char* material = ".mat";
inline constexpr const char* text = ".txt";

}  // namespace Orvane::AssetsKit::AssetSuffix
