#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "orvane/content/assets/auto_release_component.h"
#include "orvane/core/managers/singleton.h"
#include "orvane/core/routines/awaitable.h"
#include "orvane/engine/package/asset_package.h"

namespace Orvane::AssetsKit {

/// The held loads of one location.
struct AssetsRef {
    std::string path;
    std::vector<AssetHandle> handles;

    int refCount() const { return static_cast<int>(handles.size()); }
};

/// Brings the asset package up to date, and then loads from it by key. A key is a file's name.
///
/// A load with `isRelease` false holds one reference until Release, whether or not it gave
/// anything. A template's copy holds one until it is destroyed. Main thread only.
class AssetsManager : public Core::Singleton<AssetsManager> {
public:
    /// Null until Init.
    AssetPackage* package = nullptr;

    /// `args[0]` may be an IDownloadingFlow, to be told the download's progress.
    AssetsManager& Ready(const Values& args) override;
    using Singleton::Init;
    /// Completes on every path: after a failed update, the content from before it serves.
    Core::AsyncProcess Init(Core::AsyncProcess process) override;
    Routine InitializeAssetsMap();
    void OnDownloadProgressUpdateFunction(int totalDownloadCount, int currentDownloadCount,
                                          std::int64_t totalDownloadBytes,
                                          std::int64_t currentDownloadBytes);

    /// Logs an unknown key.
    static std::optional<std::string> GetPathByAssetKey(std::string_view key);

    /// Null for an unknown key, and for a file that is no T.
    template <class T>
    std::shared_ptr<T> LoadAssetSync(std::string_view key, bool isRelease = true) {
        return std::static_pointer_cast<T>(LoadNow(key, TypeOf<T>(), isRelease));
    }

    template <class T>
    void LoadAssetAsync(std::string_view key, bool isRelease,
                        std::type_identity_t<Action<std::shared_ptr<T>>> callback) {
        LoadLater(key, TypeOf<T>(), isRelease, [callback](const std::shared_ptr<Asset>& asset) {
            callback(std::static_pointer_cast<T>(asset));
        });
    }

    /// Fails where the other forms give null.
    template <class T>
    AsyncKit::Awaitable<std::shared_ptr<T>> LoadAssetAsync(std::string key, bool isRelease = true) {
        return Awaiting<std::shared_ptr<T>>([&](auto deliver) {
            return AwaitAsset(std::move(key), &TypeOf<T>(), isRelease, deliver);
        });
    }

    /// The component T on the root of a new copy. Null for a template that cannot be loaded; and
    /// for one that lacks a T, whose copy stays in the scene and holds its reference.
    template <std::derived_from<IRecyclableComponent> T>
    Handle<T> LoadTemplateSync(const std::string& key, Transform* parent = nullptr) {
        return static_cast<T*>(CopyNow(key, TypeOf<T>(), parent));
    }

    /// As above. No copy is made once `parent` is destroyed, or the routine is killed.
    template <std::derived_from<IRecyclableComponent> T>
    Core::CoroutineModel LoadTemplateAsync(std::string key, Handle<Transform> parent,
                                           std::type_identity_t<Action<Handle<T>>> callback) {
        const auto deliver = [callback](const Value& component) {
            callback(component.As<Handle<T>>());
        };
        return Core::CoroutineMgr::CreatCoroutine(
            CopyLater(std::move(key), &TypeOf<T>(), parent, false, deliver));
    }

    /// Gives null for an unknown key. Otherwise it fails where the other forms give null, and then
    /// holds nothing.
    template <std::derived_from<IRecyclableComponent> T>
    AsyncKit::Awaitable<Handle<T>> LoadTemplateAsync(std::string key,
                                                     Handle<Transform> parent = {}) {
        return Awaiting<Handle<T>>([&](auto deliver) {
            return CopyLater(std::move(key), &TypeOf<T>(), parent, true, deliver);
        });
    }

    /// Giving back what is not held does nothing.
    void Release(std::string_view key);
    void Release(const IAssetsRef& assetsRef) { Release(assetsRef.assetName()); }
    void DoRelease(const std::string& location);
    void CacheHandle(const std::string& location, AssetHandle handle);
    /// By location; has an entry exactly while a reference is held.
    const TextMap<AssetsRef>& assetsRefDic() const { return assetsRefDic_; }

    /// An asset stays loaded, also without references, until one of these.
    void UnloadUnusedAssets();
    void TryUnloadUnusedAsset(const std::string& location) { loader().UnloadUnused(location); }
    /// Also those in use.
    void ForceUnloadAllAssets() { loader().UnloadAll(); }

    /// Raises an InvalidOperationError before Init.
    AssetLoader& loader() const;

private:
    template <class T>
    static AsyncKit::Awaitable<T> Awaiting(const auto& makeRoutine) {
        const AsyncKit::Awaitable<T> awaitable;
        awaitable.StartCoroutine(
            makeRoutine([awaitable](const Value& result) { awaitable.SetResult(result.As<T>()); }));
        return awaitable;
    }

    std::shared_ptr<Asset> LoadNow(std::string_view key, const TypeInfo& type, bool isRelease);
    void LoadLater(std::string_view key, const TypeInfo& type, bool isRelease,
                   Action<std::shared_ptr<Asset>> callback);
    Routine AwaitAsset(std::string key, const TypeInfo* type, bool isRelease,
                       Action<Value> deliver);
    Component* CopyNow(const std::string& key, const TypeInfo& type, Transform* parent);
    Routine CopyLater(std::string key, const TypeInfo* type, Handle<Transform> parent,
                      bool isAwaited, Action<Value> deliver);
    void Adopt(Component& component, const std::string& key);

    Routine InitializeAssetPackage(Core::AsyncProcess process);
    Task<> InitializeAssetPackageStandalone();
    Task<> InitializeAssetPackageOnline();
    Task<> InitializeAssetPackageWebGL();
    Task<> UpdatePackageFlow();
    Task<> UpdatePackageManifest(std::string version);
    Task<> DownloadAssets();

    TextMap<AssetsRef> assetsRefDic_;
    Handle<Core::IDownloadingFlow> downloadingFlow_;
};

}  // namespace Orvane::AssetsKit
