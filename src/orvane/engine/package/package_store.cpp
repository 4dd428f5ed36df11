#include "orvane/engine/package/package_store.h"

#include <fcntl.h>

#include "orvane/base/io/files.h"
#include "orvane/base/text/strings.h"
#include "orvane/engine/assets/built_in.h"
#include "orvane/engine/host/application.h"
#include "orvane/engine/host/log.h"
#include "orvane/engine/host/settings.h"

namespace Orvane {
namespace {

constexpr auto activeManifest = "active.manifest";

/// A damaged manifest must not keep an online package from getting a good one.
PackageStore::Version OrNothing(const auto& read) {
    try {
        return read();
    } catch (const Error& error) {
        Log::Warning(Format("A stored manifest is passed over: {0}", error.what()));
        return nullptr;
    }
}

}  // namespace

PackageVersion::PackageVersion(std::string file, std::string_view packageName)
    : file_(std::move(file)),
      manifest_(Manifest::Open(file_, Settings::Current().contentPublicKey, packageName)) {
    for (const auto& bundle : manifest_.bundles) {
        for (const auto& location : bundle.assets) {
            bundlesByLocation_.emplace(location, &bundle);
            locationsByKey_.emplace(location.substr(location.rfind('/') + 1), location);
        }
    }
}

const BundleInfo& PackageVersion::BundleOf(std::string_view location) const {
    const auto found = bundlesByLocation_.find(location);
    if (found != bundlesByLocation_.end()) return *found->second;
    throw MissingKeyError(Format("The package has nothing at \"{0}\"", location));
}

const std::string& PackageVersion::LocationOf(std::string_view key) const {
    const auto found = locationsByKey_.find(key);
    if (found != locationsByKey_.end()) return found->second;
    throw MissingKeyError(Format("The package has no asset \"{0}\"", key));
}

PackageStore::PackageStore(std::string packageName, PackageOptions options)
    : packageName_(std::move(packageName)),
      options_(std::move(options)),
      builtInFolder_(Application::host().builtInFolder + "/" + PackageFiles::Folder(packageName_)),
      cache_(Application::host().persistentFolder + "/" + PackageFiles::Folder(packageName_)) {}

PackageStore::Version PackageStore::FindStartingVersion() const {
    if (!options_.remote) {
        if (auto builtIn = ReadBuiltInVersion()) return builtIn;
        throw IoError(Format("There is no package in {0}", builtInFolder_));
    }
    const auto builtIn = OrNothing([this] { return ReadBuiltInVersion(); });
    const auto active = OrNothing([this] { return ReadActiveVersion(); });
    if (!builtIn || !active) return active ? active : builtIn;

    // What was downloaded for another release of the app is older than what this one brought.
    const bool isCurrent = active->manifest().appVersion == builtIn->manifest().appVersion;
    const auto& first = isCurrent ? active : builtIn;
    const auto& second = isCurrent ? builtIn : active;
    return IsComplete(first) || !IsComplete(second) ? first : second;
}

void PackageStore::Activate(const PackageVersion& version) {
    if (const auto missing = FindMissing(version, options_.startUpTags); !missing.empty()) {
        throw InvalidOperationError(Format("Version {0} still lacks {1}",
                                           version.manifest().version, missing[0].fileName()));
    }
    const auto path = cache_.folder() / activeManifest;
    if (Files::ReadIfExists(path) != version.file()) {
        Files::CreateFolder(cache_.folder());
        // The names of the bundles must be on the disk before the manifest that counts on them.
        Descriptor::Open(cache_.folder(), O_RDONLY | O_DIRECTORY).Sync();
        Files::Replace(path, version.file());
    }
    cache_.KeepOnly(version.manifest());
}

void PackageStore::CheckSuccessor(const PackageVersion& next, const PackageVersion* served) const {
    const auto& manifest = next.manifest();
    const auto builtIn = OrNothing([this] { return ReadBuiltInVersion(); });
    if (builtIn && builtIn->manifest().appVersion != manifest.appVersion) {
        throw FormatError(Format("Version {0} belongs to the app {1}, not {2}", manifest.version,
                                 manifest.appVersion, builtIn->manifest().appVersion));
    }
    // Releases are published side by side, so times are compared only within one.
    if (served && served->manifest().appVersion == manifest.appVersion &&
        manifest.published < served->manifest().published) {
        throw FormatError(
            Format("Version {0} was published before version {1}, which it would replace",
                   manifest.version, served->manifest().version));
    }
}

std::vector<BundleInfo> PackageStore::FindMissing(const PackageVersion& version,
                                                  std::span<const std::string> tags) const {
    std::vector<BundleInfo> missing;
    for (const auto& bundle : version.manifest().bundles) {
        if (bundle.IsWantedBy(tags) && !IsBuiltIn(bundle) && !cache_.Holds(bundle)) {
            missing.push_back(bundle);
        }
    }
    return missing;
}

bool PackageStore::NeedsUnpacking(const BundleInfo& bundle) const {
    return BuiltIn::NeedsWebRequest() && IsBuiltIn(bundle) && !cache_.Holds(bundle);
}

BundleFile PackageStore::Locate(const BundleInfo& bundle) {
    if (IsBuiltIn(bundle)) {
        const auto path = builtInFolder_ + "/" + bundle.fileName();
        if (!BuiltIn::NeedsWebRequest()) return {path, bundle.crc};
        cache_.Fetch(bundle, {.url = BuiltIn::UrlOf(path)});
    } else if (!cache_.Holds(bundle)) {
        throw IoError(Format("{0} has not been downloaded", bundle.fileName()));
    }
    return {cache_.PathOf(bundle), bundle.crc};
}

bool PackageStore::IsBuiltIn(const BundleInfo& bundle) const {
    const auto& query = options_.builtInQuery;
    return !options_.remote ||
           (query && query->IsBuiltIn(packageName_, bundle.fileName(), ToText(bundle.crc)));
}

bool PackageStore::IsComplete(const Version& version) const {
    return FindMissing(*version, options_.startUpTags).empty();
}

PackageStore::Version PackageStore::ReadBuiltInVersion() const {
    const auto read = [this](const std::string& name) {
        return BuiltIn::ReadIfExists(builtInFolder_ + "/" + name);
    };
    const auto version = read(PackageFiles::VersionFile(packageName_));
    if (!version) return nullptr;
    auto file = read(PackageFiles::ManifestFile(packageName_, Strings::Trim(*version)));
    return file ? std::make_shared<PackageVersion>(std::move(*file), packageName_) : nullptr;
}

PackageStore::Version PackageStore::ReadActiveVersion() const {
    auto file = Files::ReadIfExists(cache_.folder() / activeManifest);
    return file ? std::make_shared<PackageVersion>(std::move(*file), packageName_) : nullptr;
}

}  // namespace Orvane
