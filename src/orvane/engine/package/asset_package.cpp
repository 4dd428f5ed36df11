#include "orvane/engine/package/asset_package.h"

#include "orvane/base/lifetime/immortal.h"
#include "orvane/base/text/strings.h"
#include "orvane/engine/routines/workers.h"
#include "orvane/engine/web/web.h"

namespace Orvane {
namespace {

constexpr std::int64_t maxVersionLength = 1024;
constexpr std::int64_t maxManifestLength = 64 * 1024 * 1024;

struct Packages {
    TextMap<std::unique_ptr<AssetPackage>> byName;
    AssetPackage* chosen = nullptr;
};

}  // namespace

AssetPackage* AssetPackage::Find(std::string_view name) {
    const auto& packages = Immortal<Packages>().byName;
    const auto found = packages.find(name);
    return found == packages.end() ? nullptr : found->second.get();
}

AssetPackage& AssetPackage::Create(std::string name) {
    auto& package = Immortal<Packages>().byName[name];
    if (package) throw DuplicateKeyError(Format("There is a package \"{0}\" already", name));
    package.reset(new AssetPackage(std::move(name)));
    return *package;
}

AssetPackage* AssetPackage::Default() {
    return Immortal<Packages>().chosen;
}

void AssetPackage::SetDefault(AssetPackage& package) {
    Immortal<Packages>().chosen = &package;
}

std::string AssetPackage::version() const {
    return active_ ? active_->manifest().version : "";
}

Task<> AssetPackage::Initialize(PackageOptions options) {
    const auto store = std::make_shared<PackageStore>(name_, std::move(options));
    auto version = co_await Workers::Run([store] { return store->FindStartingVersion(); });
    store_ = store;
    update_ = {};
    Serve(std::move(version));
}

Task<std::string> AssetPackage::FetchNewestVersion(std::chrono::seconds timeout) {
    const auto now = std::chrono::system_clock::now().time_since_epoch();
    const auto text =
        co_await FetchFile(PackageFiles::VersionFile(name_), Format("?{0}", now.count()),
                           {.timeout = timeout, .maxBodyLength = maxVersionLength});
    const std::string version(Strings::Trim(text));
    PackageFiles::ManifestFile(name_, version);  // Refuses what is no version, such as a web page.
    co_return version;
}

Task<> AssetPackage::FetchManifest(std::string version, std::chrono::seconds timeout) {
    const auto fileName = PackageFiles::ManifestFile(name_, version);
    const auto known = version == this->version() ? active_ : nullptr;
    std::string file;
    if (!known) {
        file = co_await FetchFile(fileName, "",
                                  {.timeout = timeout, .maxBodyLength = maxManifestLength});
    }
    update_ = co_await Workers::Run(
        [store = store_, served = active_, known, file = std::move(file), version] {
            const auto fetched =
                known ? known : std::make_shared<const PackageVersion>(file, store->packageName());
            if (fetched->manifest().version != version) {
                throw FormatError(Format("The manifest is for version {0}, not {1}",
                                         fetched->manifest().version, version));
            }
            if (!known) store->CheckSuccessor(*fetched, served.get());
            return Update{fetched, store->FindMissing(*fetched, store->options().startUpTags)};
        });
}

std::shared_ptr<PackageDownload> AssetPackage::CreateUpdateDownload(DownloadOptions options) const {
    return std::make_shared<PackageDownload>(store_, update().missing, options);
}

Task<> AssetPackage::ActivateUpdate() {
    const auto version = update().version;
    co_await Workers::Run([store = store_, version] { store->Activate(*version); });
    update_ = {};
    Serve(version);
}

Task<std::string> AssetPackage::FindWhatIsMissing() const {
    if (!active_) co_return Format("The package {0} has no content", name_);
    const auto missing = co_await Workers::Run([store = store_, version = active_] {
        return store->FindMissing(*version, store->options().startUpTags);
    });
    if (missing.empty()) co_return "";
    const auto& first = missing.front();
    co_return Format("Version {0} of the package {1} lacks {2} files, such as {3} with {4}",
                     version(), name_, missing.size(), first.fileName(),
                     first.assets.empty() ? "no asset" : first.assets.front());
}

std::shared_ptr<PackageDownload> AssetPackage::CreateDownload(std::span<const std::string> tags,
                                                              DownloadOptions options) const {
    if (!active_) throw InvalidOperationError(Format("The package {0} has no content", name_));
    return std::make_shared<PackageDownload>(store_, store_->FindMissing(*active_, tags), options);
}

void AssetPackage::Serve(PackageStore::Version version) {
    active_ = std::move(version);
    loader_.Serve(store_, active_);
}

const AssetPackage::Update& AssetPackage::update() const {
    if (!update_.version) throw InvalidOperationError("No manifest has been fetched for " + name_);
    return update_;
}

Task<std::string> AssetPackage::FetchFile(std::string fileName, std::string query,
                                          WebRequest request) {
    const auto remote = store_ ? store_->options().remote : nullptr;
    if (!remote) throw InvalidOperationError(Format("The package {0} is not online", name_));

    const auto fallback = remote->FallbackAddress(fileName) + query;
    request.url = remote->MainAddress(fileName) + query;
    while (true) {
        const auto response = co_await Web::Fetch(request);
        if (response.isSuccess()) co_return response.body;
        if (request.url == fallback) throw WebError(Format("{0}: {1}", fileName, response.error));
        request.url = fallback;
    }
}

}  // namespace Orvane
