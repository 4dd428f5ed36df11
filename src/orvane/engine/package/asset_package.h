#pragma once

#include <chrono>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "orvane/engine/package/asset_loader.h"
#include "orvane/engine/package/package_download.h"
#include "orvane/engine/package/package_store.h"

namespace Orvane {

/// A named set of assets that a server can bring up to date. An update is, in this order:
/// FetchNewestVersion, FetchManifest, CreateUpdateDownload, ActivateUpdate. Until the last of these
/// has succeeded, in this run or an earlier one, the version before it serves.
///
/// Packages live until the process ends. Main thread only.
class AssetPackage : public Tracked {
public:
    /// Null when there is none.
    static AssetPackage* Find(std::string_view name);
    /// Raises a DuplicateKeyError when there is one.
    static AssetPackage& Create(std::string name);

    /// The package of code that names none; null until one is set.
    static AssetPackage* Default();
    static void SetDefault(AssetPackage& package);

    const std::string& name() const { return name_; }
    /// Of the content being served; empty while there is none.
    std::string version() const;
    AssetLoader& loader() { return loader_; }

    /// Finds the content that is on the device. An online package may start with none.
    Task<> Initialize(PackageOptions options);

    /// Asks with a time stamp, so that no cache on the way answers.
    Task<std::string> FetchNewestVersion(std::chrono::seconds timeout);
    /// Fails unless the manifest is signed, and is for this package, this version and this release
    /// of the app, and was not published before the content being served.
    Task<> FetchManifest(std::string version, std::chrono::seconds timeout);
    /// Of the start-up files that the fetched version lacks.
    std::shared_ptr<PackageDownload> CreateUpdateDownload(DownloadOptions options) const;
    /// Fails while a start-up file is missing.
    Task<> ActivateUpdate();

    /// Empty once the content being served has all its start-up files; otherwise names what it
    /// lacks. Without them the game cannot be played, but for an update that brings them.
    Task<std::string> FindWhatIsMissing() const;

    /// Of what the active version lacks of these tags.
    std::shared_ptr<PackageDownload> CreateDownload(std::span<const std::string> tags,
                                                    DownloadOptions options) const;

private:
    struct Update {
        PackageStore::Version version;
        std::vector<BundleInfo> missing;
    };

    explicit AssetPackage(std::string name) : name_(std::move(name)) {}

    void Serve(PackageStore::Version version);
    const Update& update() const;
    Task<std::string> FetchFile(std::string fileName, std::string query, WebRequest request);

    const std::string name_;
    std::shared_ptr<PackageStore> store_;
    PackageStore::Version active_;
    Update update_;
    AssetLoader loader_;
};

}  // namespace Orvane
