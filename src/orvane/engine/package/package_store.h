#pragma once

#include <memory>
#include <span>
#include <string>
#include <vector>

#include "orvane/engine/package/bundle_cache.h"
#include "orvane/engine/package/manifest.h"
#include "orvane/engine/package/package_options.h"

namespace Orvane {

/// A manifest whose signature has been checked, ready for look-ups.
class PackageVersion {
public:
    /// Raises the errors of Manifest::Open. The public key is that of the settings.
    PackageVersion(std::string file, std::string_view packageName);
    PackageVersion(const PackageVersion&) = delete;

    const std::string& file() const { return file_; }
    const Manifest& manifest() const { return manifest_; }

    /// These raise a MissingKeyError. An asset's key is its file name.
    const BundleInfo& BundleOf(std::string_view location) const;
    const std::string& LocationOf(std::string_view key) const;

private:
    std::string file_;
    Manifest manifest_;
    TextMap<const BundleInfo*> bundlesByLocation_;
    TextMap<std::string> locationsByKey_;
};

/// The files of one package on this device: those in the app and those downloaded.
/// Its operations block, and may be used from any thread.
class PackageStore {
public:
    using Version = std::shared_ptr<const PackageVersion>;

    PackageStore(std::string packageName, PackageOptions options);

    const std::string& packageName() const { return packageName_; }
    const PackageOptions& options() const { return options_; }
    BundleCache& cache() { return cache_; }

    /// The version to serve at start: the one last made active, or else the one in the app. Null
    /// when there is neither, which for an offline package is an error.
    Version FindStartingVersion() const;

    /// Makes `version` the starting one from now on, and removes the files that it supersedes.
    /// Raises an InvalidOperationError while one of its start-up files is missing.
    void Activate(const PackageVersion& version);

    /// Raises a FormatError for a version that must not follow `served`, which may be null: one
    /// for another release of the app than the one that it brought, or an older one of the same.
    void CheckSuccessor(const PackageVersion& next, const PackageVersion* served) const;

    std::vector<BundleInfo> FindMissing(const PackageVersion& version,
                                        std::span<const std::string> tags) const;

    /// Whether Locate would first have to copy the bundle out of the app.
    bool NeedsUnpacking(const BundleInfo& bundle) const;
    /// Raises an IoError for a bundle that has not been downloaded.
    BundleFile Locate(const BundleInfo& bundle);

private:
    bool IsBuiltIn(const BundleInfo& bundle) const;
    bool IsComplete(const Version& version) const;
    Version ReadBuiltInVersion() const;
    Version ReadActiveVersion() const;

    const std::string packageName_;
    const PackageOptions options_;
    const std::string builtInFolder_;
    BundleCache cache_;
};

}  // namespace Orvane
