/*
 * Holds the one map from keys to locations, which AssetsManager fills through the reference from
 * dic and GetAssetPath reads. A map not yet loaded and a key not in it give the same answer:
 * nothing, with an error logged on request.
 */
#include "orvane/content/assets/assets_map.h"

#include "orvane/base/lifetime/immortal.h"
#include "orvane/core/logging/log_util.h"

namespace Orvane::AssetsKit::AssetsMap {
namespace {

struct State {
    std::optional<TextMap<std::string>> locations;
};

}  // namespace

// For example, "HotUpdate/Configs/assetsMap.json" becomes
// "Assets/AssetPackages/HotUpdate/Configs/assetsMap.json".
std::string LocationOf(std::string_view path) {
    return Format(assetPackagesRootPath, path);
}

std::optional<TextMap<std::string>>& dic() {
    return Immortal<State>().locations;
}

std::optional<std::string> GetAssetPath(std::string_view key, bool logError) {
    if (const auto& locations = dic()) {
        if (const auto found = locations->find(key); found != locations->end())
            return found->second;
    }
    if (logError) Core::LogUtil::LogErrorFormat("AssetsPath", "没有找到文件：{0} 的路径", key);
    return std::nullopt;
}

}  // namespace Orvane::AssetsKit::AssetsMap
