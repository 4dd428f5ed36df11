#include "orvane/engine/package/asset_loader.h"

#include "orvane/base/lifetime/on_scope_exit.h"
#include "orvane/engine/host/log.h"
#include "orvane/engine/routines/workers.h"

namespace Orvane {
namespace {

/// A bundle up to this size is read sooner than it could be handed to a worker and back.
constexpr std::int64_t smallBundleSize = 64 * 1024;

Task<> StartOfNextFrame() {
    const TaskSource<> source;
    MainThread::Post([source] { source.Complete(); });
    return source.task();
}

std::shared_ptr<Bundle> ReadPlain(const BundleFile& file) {
    return std::make_shared<Bundle>(Bundle::FromFile(file.path, file.crc));
}

std::shared_ptr<Bundle> Checked(const BundleInfo& info, std::shared_ptr<Bundle> bundle) {
    if (bundle && bundle->contentHash() == info.contentHash) return bundle;
    throw CryptoError(info.fileName() + " does not hold what the manifest says");
}

}  // namespace

void AssetLoader::Serve(std::shared_ptr<PackageStore> store, PackageStore::Version version) {
    store_ = std::move(store);
    version_ = std::move(version);
}

AssetHandle AssetLoader::LoadSync(const std::string& location, const TypeInfo& type) {
    return AssetHandle(GetLogged(location, &type, false));
}

AssetHandle AssetLoader::LoadAsync(const std::string& location, const TypeInfo& type) {
    return AssetHandle(GetLogged(location, &type, true));
}

SceneHandle AssetLoader::LoadScene(const std::string& location, SceneMode mode) {
    return {LoadAsync(location, TypeOf<SceneAsset>()), mode};
}

void AssetLoader::UnloadUnused() {
    Sweep([](const std::string&) { return true; });
}

void AssetLoader::UnloadUnused(const std::string& location) {
    Sweep([&](const std::string& other) { return other == location; });
}

void AssetLoader::UnloadAll() {
    bundles_.clear();
    for (const auto& [key, asset] : std::exchange(assets_, {})) DestroyImmediately(asset.get());
}

void AssetLoader::Sweep(const std::function<bool(const std::string&)>& selects) {
    bundles_.clear();
    const auto isUnused = [&](const auto& entry) {
        return entry.second.use_count() == 1 && selects(std::get<1>(entry.first));
    };
    // An asset that goes may have been the last user of others.
    while (std::erase_if(assets_, isUnused) > 0) {
    }
}

std::shared_ptr<Asset> AssetLoader::Load(const std::string& key, const TypeInfo& type) {
    return Get(version().LocationOf(key), type);
}

const PackageVersion& AssetLoader::version() const {
    if (!version_) throw InvalidOperationError("The package has no content");
    return *version_;
}

std::shared_ptr<Asset> AssetLoader::FindLoaded(const Key& key) const {
    const auto found = assets_.find(key);
    return found == assets_.end() || found->second->isDestroyed() ? nullptr : found->second;
}

std::shared_ptr<Asset> AssetLoader::Get(const std::string& location, const TypeInfo& type) {
    const auto& info = version().BundleOf(location);
    const Key key{info.hash, location, &type};
    if (auto asset = FindLoaded(key)) return asset;

    if (!decoding_.insert(key).second) throw FormatError(location + " refers to itself");
    const OnScopeExit whenDone([&] { decoding_.erase(key); });
    const auto bundle = Open(info);
    // Nobody else will ask for a large bundle that holds only this asset.
    if (info.assets.size() == 1 && info.size > smallBundleSize) bundles_.erase(info.hash);
    return assets_[key] = Asset::DecodeAs(type, {location, bundle->BytesOf(location), *this});
}

Task<std::shared_ptr<Asset>> AssetLoader::GetLogged(std::string location, const TypeInfo* type,
                                                    bool isAsync) {
    try {
        if (isAsync) {
            co_await StartOfNextFrame();
            const auto& info = version().BundleOf(location);
            const auto hash = info.hash;
            const bool isAtHand = bundles_.contains(hash) || FindLoaded({hash, location, type});
            if (!isAtHand && (info.size > smallBundleSize || store_->NeedsUnpacking(info))) {
                if (!reads_.contains(hash)) reads_.emplace(hash, OpenAsync(info));
                const auto read = reads_.at(hash);
                const OnScopeExit whenRead([&] { reads_.erase(hash); });
                bundles_[hash] = co_await read;
            }
        }
        co_return Get(location, *type);
    } catch (const std::exception& error) {
        Log::Error(Format("Cannot load {0}: {1}", location, error.what()));
        co_return nullptr;
    }
}

std::shared_ptr<Bundle> AssetLoader::Open(const BundleInfo& info) {
    if (const auto open = bundles_.find(info.hash); open != bundles_.end()) return open->second;
    const auto file = store_->Locate(info);
    try {
        IBundleDecryption::Stream stream;
        auto bundle = info.isScrambled ? decryption().LoadBundle(file, stream) : ReadPlain(file);
        return bundles_[info.hash] = Checked(info, std::move(bundle));
    } catch (const Error&) {
        store_->cache().Distrust(info);
        throw;
    }
}

Task<std::shared_ptr<Bundle>> AssetLoader::OpenAsync(BundleInfo info) {
    const auto locate = [store = store_, info] { return store->Locate(info); };
    const auto file = store_->NeedsUnpacking(info) ? co_await Workers::Run(locate) : locate();
    try {
        IBundleDecryption::Stream stream;
        const auto read = info.isScrambled ? decryption().LoadBundleAsync(file, stream)
                                           : Workers::Run([file] { return ReadPlain(file); });
        co_return Checked(info, co_await read);
    } catch (const Error&) {
        store_->cache().Distrust(info);
        throw;
    }
}

IBundleDecryption& AssetLoader::decryption() const {
    if (const auto& hook = store_->options().decryption) return *hook;
    throw InvalidOperationError("Its bundle is scrambled, and the package has no decryption hook");
}

}  // namespace Orvane
