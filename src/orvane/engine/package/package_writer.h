#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "orvane/engine/package/manifest.h"

namespace Orvane {

/// Writes one version of a package, for the server and for the app. The same bundles always give
/// the same files.
class PackageWriter {
public:
    struct Options {
        std::string packageName;
        std::string appVersion;
        /// Gets every bundle, and keeps those of older versions for players in mid-update.
        std::string serverFolder;
        /// Gets the bundles that ship in the app, and keeps nothing else.
        std::string builtInFolder;
        /// What every byte of a bundle is XOR-ed with, if anything.
        std::optional<std::uint8_t> scrambleKey;
    };

    explicit PackageWriter(Options options);

    /// Writes the bundle at once, so that only one at a time need be in memory.
    BundleInfo AddBundle(const std::map<std::string, std::string>& bytesByLocation,
                         std::vector<std::string> tags, bool isBuiltIn);

    /// Writes the manifest and the app's version file, runs `beforeAnnouncing`, and last of all
    /// writes the server's version file, which points players to the manifest. An empty `version`
    /// is made from the content. `published` is in seconds since 1970. Raises a FormatError, before
    /// anything of this is written, for a time earlier than that of the version on the server, and
    /// for a version that the server has with other content: players that hold either would never
    /// take this one.
    Manifest Publish(std::string_view privateKey, std::string version, std::int64_t published,
                     const std::function<void()>& beforeAnnouncing = {});

private:
    void CheckSuccessor(const Manifest& next, std::string_view privateKey) const;
    /// The manifest of a version on the server; nothing when it has none, or none that opens
    /// under the key.
    std::optional<Manifest> ReadPublished(std::string_view version,
                                          std::string_view privateKey) const;
    void Write(const std::string& fileName, std::string_view bytes, bool isBuiltIn);

    Options options_;
    Manifest manifest_;
    std::set<std::string> builtInFiles_;
};

}  // namespace Orvane
