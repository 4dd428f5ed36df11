#pragma once

#include <map>
#include <memory>
#include <set>
#include <string>
#include <tuple>

#include "orvane/engine/package/asset_handle.h"
#include "orvane/engine/package/package_store.h"

namespace Orvane {

/// Loads the assets of a package's active version. Each is decoded once and shared, and its bundle
/// is checked against the manifest whenever it is read. A load that fails says why in the engine's
/// log and gives no asset. Main thread only.
class AssetLoader : public Tracked, private AssetSource {
public:
    /// From now on. Assets of bundles that are in both versions stay loaded.
    void Serve(std::shared_ptr<PackageStore> store, PackageStore::Version version);

    AssetHandle LoadSync(const std::string& location, const TypeInfo& type);
    /// Never done before the next frame. A large bundle is read on a worker; decoding, and the
    /// loading of the assets that this one names, happen on the main thread.
    AssetHandle LoadAsync(const std::string& location, const TypeInfo& type);
    SceneHandle LoadScene(const std::string& location, SceneMode mode);

    /// Frees the assets that no handle holds and nobody shares. Until then they stay loaded.
    void UnloadUnused();
    void UnloadUnused(const std::string& location);
    /// Destroys every asset, also those in use.
    void UnloadAll();

private:
    /// The bundle's hash, the location and the class.
    using Key = std::tuple<std::string, std::string, const TypeInfo*>;

    std::shared_ptr<Asset> Load(const std::string& key, const TypeInfo& type) override;

    const PackageVersion& version() const;
    std::shared_ptr<Asset> FindLoaded(const Key& key) const;
    std::shared_ptr<Asset> Get(const std::string& location, const TypeInfo& type);
    Task<std::shared_ptr<Asset>> GetLogged(std::string location, const TypeInfo* type,
                                           bool isAsync);
    void Sweep(const std::function<bool(const std::string& location)>& selects);

    std::shared_ptr<Bundle> Open(const BundleInfo& info);
    Task<std::shared_ptr<Bundle>> OpenAsync(BundleInfo info);
    IBundleDecryption& decryption() const;

    std::shared_ptr<PackageStore> store_;
    PackageStore::Version version_;
    std::map<Key, std::shared_ptr<Asset>> assets_;
    std::set<Key> decoding_;
    /// By hash: those read since the last unloading, and those being read.
    TextMap<std::shared_ptr<Bundle>> bundles_;
    TextMap<Task<std::shared_ptr<Bundle>>> reads_;
};

}  // namespace Orvane
