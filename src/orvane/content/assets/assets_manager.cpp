/*
 * Turns keys into locations through AssetsMap, loads from the package and counts the loads that
 * callers hold. A load comes in three forms: at once, with a callback, or as a routine behind an
 * awaitable. Each held load is one handle in assetsRefDic_, added by CacheHandle and taken away by
 * DoRelease. Template copies also pass through Adopt, which gives the component the key it needs
 * to release its reference later.
 */
#include "orvane/content/assets/assets_manager.h"

#include "orvane/content/assets/assets_map.h"
#include "orvane/core/logging/log_util.h"
#include "orvane/engine/templates/object_template.h"

namespace Orvane::AssetsKit {
namespace {

using Core::LogUtil;

IoError LoadFailure(const std::string& location) {
    return IoError("Failed to load resource at " + location);
}

void LogMissingComponent(const std::string& asset, const TypeInfo& type) {
    LogUtil::LogErrorFormat("AssetsManager", "资源：{0} 没有挂载脚本：{1}", asset, type.fullName);
}

/// The component asked for, on a template's new copy. A copy that lacks it reaches nobody, so it
/// is destroyed rather than left in the scene, unreachable and on screen.
Component* ComponentOfCopy(SceneObject& copy, const std::string& asset, const TypeInfo& type) {
    if (auto* component = copy.GetComponent(type)) return component;
    LogMissingComponent(asset, type);
    Destroy(copy);
    return nullptr;
}

}  // namespace

std::optional<std::string> AssetsManager::GetPathByAssetKey(std::string_view key) {
    return AssetsMap::GetAssetPath(key, true);
}

AssetLoader& AssetsManager::loader() const {
    if (!package) throw InvalidOperationError("AssetsManager was used before its Init");
    return package->loader();
}

std::shared_ptr<Asset> AssetsManager::LoadNow(std::string_view key, const TypeInfo& type,
                                              bool isRelease) {
    const auto location = GetPathByAssetKey(key);
    if (!location) return nullptr;
    const auto handle = loader().LoadSync(*location, type);
    // Held even when the load gave no asset, so that a caller's Release always has its own handle
    // to take back.
    if (!isRelease) CacheHandle(*location, handle);
    return handle.asset();
}

void AssetsManager::LoadLater(std::string_view key, const TypeInfo& type, bool isRelease,
                              Action<std::shared_ptr<Asset>> callback) {
    const auto location = GetPathByAssetKey(key);
    // For an unknown key the callback runs before this method returns, not later.
    if (!location) return callback(nullptr);
    const auto handle = loader().LoadAsync(*location, type);
    handle.Then([=, this] {
        // Counted first, so that the callback can already give it back.
        if (!isRelease) CacheHandle(*location, handle);
        callback(handle.asset());
    });
}

// The key is taken by value because the routine outlives the call that started it.
Routine AssetsManager::AwaitAsset(std::string key, const TypeInfo* type, bool isRelease,
                                  Action<Value> deliver) {
    const auto location = GetPathByAssetKey(key);
    if (!location) throw LoadFailure("");
    const auto handle = loader().LoadAsync(*location, *type);
    co_yield handle;
    if (!isRelease) CacheHandle(*location, handle);
    const auto asset = handle.asset();
    // The result is delivered first, even when it is null; the failure follows one frame later.
    deliver(asset);
    co_yield nextFrame;
    if (!asset) throw LoadFailure(*location);
}

Component* AssetsManager::CopyNow(const std::string& key, const TypeInfo& type, Transform* parent) {
    const auto location = GetPathByAssetKey(key);
    if (!location) return nullptr;
    // The file is loaded as a template whatever `type` is; `type` names the component looked for
    // on the copy.
    const auto handle = loader().LoadSync(*location, TypeOf<ObjectTemplate>());
    const auto objectTemplate = handle.As<ObjectTemplate>();
    if (!objectTemplate) return nullptr;

    auto* component = ComponentOfCopy(objectTemplate->Instantiate(parent), key, type);
    CacheHandle(*location, handle);
    if (component) Adopt(*component, key);
    return component;
}

// Serves both the callback and the awaitable form; `isAwaited` decides whether a missing result is
// raised as an error after it was delivered.
Routine AssetsManager::CopyLater(std::string key, const TypeInfo* type, Handle<Transform> parent,
                                 bool isAwaited, Action<Value> deliver) {
    Handle<Component> component;
    bool isCopied = false;
    const auto location = GetPathByAssetKey(key);
    if (location) {
        const auto handle = loader().LoadAsync(*location, TypeOf<ObjectTemplate>());
        co_yield handle;
        // A parent that was never given is fine, but one that was given and destroyed during the
        // load prevents the copy.
        if (const auto objectTemplate = handle.As<ObjectTemplate>();
            objectTemplate && (parent || !parent.isSet())) {
            isCopied = true;
            component =
                ComponentOfCopy(objectTemplate->Instantiate(parent.get()), *location, *type);
            if (component || !isAwaited) CacheHandle(*location, handle);
            if (component) Adopt(*component, key);
        }
    }
    // Reached on every path that is not cut short, so an unknown key or a failed load delivers an
    // empty handle.
    deliver(component);
    if (!isAwaited) co_return;
    co_yield nextFrame;
    // Asks whether a component was ever found, not whether it still lives: one destroyed during
    // the frame just waited is no failure.
    if (!location || component.isSet()) co_return;
    // Covers a template that did not load as well as a parent that was destroyed meanwhile.
    if (!isCopied) throw LoadFailure(*location);
    throw IoError(Format("{0} has no {1} at its root", *location, type->name));
}

// The templates in the header admit only types derived from IRecyclableComponent, so the reference
// cast, which would throw std::bad_cast, holds for them.
void AssetsManager::Adopt(Component& component, const std::string& key) {
    auto& recyclable = dynamic_cast<IRecyclableComponent&>(component);
    // Named before OnCreate runs, so that OnCreate can already release. The name is the key, not
    // the location, because Release looks it up in the map again.
    recyclable.MarkAssetName(key);
    recyclable.OnCreate();
}

void AssetsManager::Release(std::string_view key) {
    if (const auto location = GetPathByAssetKey(key)) DoRelease(*location);
}

// The handles of one location are interchangeable, so the last one goes. After two held loads, the
// first release leaves one handle and the second removes the entry, which keeps pop_back from ever
// meeting an empty list.
void AssetsManager::DoRelease(const std::string& location) {
    const auto entry = assetsRefDic_.find(location);
    if (entry == assetsRefDic_.end()) return;
    entry->second.handles.pop_back();
    if (entry->second.handles.empty()) assetsRefDic_.erase(entry);
}

void AssetsManager::CacheHandle(const std::string& location, AssetHandle handle) {
    // Indexing creates the entry with the first held load; later loads of the location add to it.
    auto& assetsRef = assetsRefDic_[location];
    assetsRef.path = location;
    assetsRef.handles.push_back(std::move(handle));
}

void AssetsManager::UnloadUnusedAssets() {
    loader().UnloadUnused();
    LogUtil::Log("AssetsManager", "UnloadUnusedAssets");
}

}  // namespace Orvane::AssetsKit
