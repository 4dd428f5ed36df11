#pragma once

#include <memory>
#include <string>

#include "orvane/engine/package/asset_handle.h"

namespace Orvane::AssetsKit {

/// Loads one scene by key. It keeps itself alive while it loads, and the SceneManager keeps it
/// after that. Main thread only.
class SceneLoader : public std::enable_shared_from_this<SceneLoader> {
public:
    using Ptr = std::shared_ptr<SceneLoader>;

    static Ptr NewLoader(std::string key, SceneMode mode = SceneMode::Single) {
        return std::make_shared<SceneLoader>(std::move(key), mode);
    }
    SceneLoader(std::string key, SceneMode mode) : key(std::move(key)), mode(mode) {}

    const std::string key;
    const SceneMode mode;

    /// Each replaces the callback before it. A scene that fails is logged, and does not complete.
    Ptr AddOnLoadSceneStart(Action<std::string> callback);
    Ptr AddOnLoadSceneProgress(Action<float> callback);
    Ptr AddOnLoadSceneComplete(Action<std::string> callback);

    void StartLoad();
    void UnloadAsync(Action<> callback = {});

private:
    Routine Load();
    Routine Unload(Action<> callback);

    Action<std::string> onLoadSceneStart_;
    Action<float> onLoadSceneProgress_;
    Action<std::string> onLoadSceneComplete_;
    SceneHandle handle_;
};

/// The scenes that were loaded by key.
namespace SceneManager {

const TextMap<SceneLoader::Ptr>& currentScenes();

inline SceneLoader::Ptr AllocateSceneLoader(std::string key, SceneMode mode = SceneMode::Single) {
    return SceneLoader::NewLoader(std::move(key), mode);
}
/// A key keeps its first loader.
void CacheSceneLoader(const std::string& key, SceneLoader::Ptr loader);
void RemoveSceneLoader(const std::string& key);
void ClearCache();

/// Afterwards it unloads the assets that nothing uses. Calls nothing for a key that is not cached.
void UnloadSceneAsync(const std::string& key, Action<> callback = {});

}  // namespace SceneManager
}  // namespace Orvane::AssetsKit
