#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "orvane/base/reflection/reflect.h"

namespace Orvane {

/// One file of a package.
struct BundleInfo {
    /// Of the file as stored and sent: SHA-256 in hexadecimal, and bytes.
    std::string hash;
    std::int64_t size = 0;
    /// Of what is left once the file is unscrambled.
    std::string contentHash;
    std::uint32_t crc = 0;
    bool isScrambled = false;
    std::vector<std::string> tags;
    /// The locations of its assets.
    std::vector<std::string> assets;
    ORVANE_DESCRIBE(BundleInfo, (), (hash, size, contentHash, crc, isScrambled, tags, assets));

    std::string fileName() const { return hash + ".bundle"; }

    /// Whether a download of these tags includes the bundle. One without tags is in every download.
    bool IsWantedBy(std::span<const std::string> wanted) const;
};

/// One version of a package. See docs/formats/package.md.
struct Manifest {
    std::string packageName;
    std::string version;
    /// The release of the app that this content belongs to.
    std::string appVersion;
    /// When it was published, in seconds since 1970. A manifest signed earlier than the one being
    /// served is old, however it is named, and never replaces it.
    std::int64_t published = 0;
    std::vector<BundleInfo> bundles;
    ORVANE_DESCRIBE(Manifest, (), (packageName, version, appVersion, published, bundles));

    /// The text of the manifest's file. Keys are in hexadecimal.
    std::string Sign(std::string_view privateKey) const;

    /// Raises a CryptoError unless `file` was signed for `publicKey`, and a FormatError when it is
    /// for another package or holds a name that is not safe.
    static Manifest Open(std::string_view file, std::string_view publicKey,
                         std::string_view packageName);
};

/// The names of a package's files, the same on the server and in the app.
/// Each raises a FormatError for a name or version that could lead out of its folder.
namespace PackageFiles {

/// Holds the newest version, as plain text.
std::string VersionFile(std::string_view packageName);
std::string ManifestFile(std::string_view packageName, std::string_view version);

/// Of a package's files, below the built-in content and below the persistent data.
std::string Folder(std::string_view packageName);

}  // namespace PackageFiles
}  // namespace Orvane
