/*
 * Loads and unloads scenes in coroutines that report through callbacks. StartLoad fires the start
 * callback and runs Load, which reports progress each frame and caches the loader before it
 * reports completion. Unloading by key goes through that cache, so it reaches only scenes whose
 * loading has finished.
 */
#include "orvane/content/scenes/scene_loader.h"

#include "orvane/base/lifetime/immortal.h"
#include "orvane/content/assets/assets_manager.h"
#include "orvane/core/logging/log_util.h"

namespace Orvane::AssetsKit {
namespace {

struct CurrentScenes : TextMap<SceneLoader::Ptr> {};

}  // namespace

SceneLoader::Ptr SceneLoader::AddOnLoadSceneStart(Action<std::string> callback) {
    onLoadSceneStart_ = std::move(callback);
    // Returned for chaining. The loader must already be owned by a shared pointer, as NewLoader
    // arranges, or this throws std::bad_weak_ptr.
    return shared_from_this();
}

SceneLoader::Ptr SceneLoader::AddOnLoadSceneProgress(Action<float> callback) {
    onLoadSceneProgress_ = std::move(callback);
    return shared_from_this();
}

SceneLoader::Ptr SceneLoader::AddOnLoadSceneComplete(Action<std::string> callback) {
    onLoadSceneComplete_ = std::move(callback);
    return shared_from_this();
}

void SceneLoader::StartLoad() {
    onLoadSceneStart_(key);
    Core::CoroutineMgr::CreatCoroutine(Load());
}

void SceneLoader::UnloadAsync(Action<> callback) {
    Core::CoroutineMgr::CreatCoroutine(Unload(std::move(callback)));
}

Routine SceneLoader::Load() {
    // Lives in the coroutine's frame and keeps the loader alive across the yields.
    const auto self = shared_from_this();
    if (mode == SceneMode::Single) SceneManager::ClearCache();
    if (const auto location = AssetsManager::GetPathByAssetKey(key)) {
        handle_ = AssetsManager::Instance().loader().LoadScene(*location, mode);
    }
    while (!handle_.IsDone()) {
        onLoadSceneProgress_(handle_.progress());
        co_yield nextFrame;
    }
    // Being done includes having failed, hence this second test before the loader is cached.
    if (!handle_.isLoaded()) co_return Log::Error("The scene " + key + " was not loaded");
    SceneManager::CacheSceneLoader(key, self);
    onLoadSceneComplete_(key);
}

Routine SceneLoader::Unload(Action<> callback) {
    // The callback may remove the loader from the cache; this pointer keeps `key` valid for the
    // log line after it.
    const auto self = shared_from_this();
    handle_.Unload();
    // The objects' memory, and with it their hold on assets, goes at the end of this frame.
    co_yield nextFrame;
    callback();
    Core::LogUtil::LogFormat("SceneLoader", "场景：{0} 卸载完成", key);
}

const TextMap<SceneLoader::Ptr>& SceneManager::currentScenes() {
    return Immortal<CurrentScenes>();
}

void SceneManager::CacheSceneLoader(const std::string& key, SceneLoader::Ptr loader) {
    Immortal<CurrentScenes>().try_emplace(key, std::move(loader));
}

void SceneManager::RemoveSceneLoader(const std::string& key) {
    Immortal<CurrentScenes>().erase(key);
}

void SceneManager::ClearCache() {
    Immortal<CurrentScenes>().clear();
}

void SceneManager::UnloadSceneAsync(const std::string& key, Action<> callback) {
    const auto entry = currentScenes().find(key);
    if (entry == currentScenes().end()) return;
    entry->second->UnloadAsync([key, callback = std::move(callback)] {
        // The caller's callback still finds the key in the cache. The sweep for unused assets
        // comes last, a frame after the handle was unloaded.
        callback();
        RemoveSceneLoader(key);
        AssetsManager::Instance().UnloadUnusedAssets();
    });
}

}  // namespace Orvane::AssetsKit
