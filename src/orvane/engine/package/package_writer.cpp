#include "orvane/engine/package/package_writer.h"

#include <filesystem>

#include "orvane/base/crypto/digest.h"
#include "orvane/base/crypto/encoding.h"
#include "orvane/base/crypto/public_key.h"
#include "orvane/base/io/files.h"
#include "orvane/base/json/json.h"
#include "orvane/base/text/strings.h"
#include "orvane/engine/package/bundle.h"

namespace Orvane {

PackageWriter::PackageWriter(Options options)
    : options_(std::move(options)),
      manifest_{.packageName = options_.packageName, .appVersion = options_.appVersion} {
    Files::CreateFolder(options_.serverFolder);
    Files::CreateFolder(options_.builtInFolder);
}

BundleInfo PackageWriter::AddBundle(const std::map<std::string, std::string>& bytesByLocation,
                                    std::vector<std::string> tags, bool isBuiltIn) {
    auto bytes = Bundle::Pack(bytesByLocation);
    BundleInfo bundle{.size = std::ssize(bytes),
                      .contentHash = Sha256Hex(bytes),
                      .crc = Bundle::Checksum(bytes),
                      .isScrambled = options_.scrambleKey.has_value(),
                      .tags = std::move(tags)};
    for (const auto& asset : bytesByLocation) bundle.assets.push_back(asset.first);

    if (const auto key = options_.scrambleKey) {
        for (char& byte : bytes) byte = static_cast<char>(byte ^ *key);
    }
    bundle.hash = Sha256Hex(bytes);
    Write(bundle.fileName(), bytes, isBuiltIn);
    return manifest_.bundles.emplace_back(std::move(bundle));
}

Manifest PackageWriter::Publish(std::string_view privateKey, std::string version,
                                std::int64_t published,
                                const std::function<void()>& beforeAnnouncing) {
    auto manifest = manifest_;
    manifest.version =
        version.empty() ? Sha256Hex(Json::Write(manifest)).substr(0, 16) : std::move(version);
    // After the version, which is made from the content alone.
    manifest.published = published;
    CheckSuccessor(manifest, privateKey);
    Write(PackageFiles::ManifestFile(manifest.packageName, manifest.version),
          manifest.Sign(privateKey), true);
    const auto versionFile = PackageFiles::VersionFile(manifest.packageName);
    Files::Replace(options_.builtInFolder + "/" + versionFile, manifest.version + "\n");
    builtInFiles_.insert(versionFile);
    for (const auto& file : std::filesystem::directory_iterator(options_.builtInFolder)) {
        if (!builtInFiles_.contains(file.path().filename())) std::filesystem::remove(file);
    }

    if (beforeAnnouncing) beforeAnnouncing();
    Files::Replace(options_.serverFolder + "/" + versionFile, manifest.version + "\n");
    return manifest;
}

void PackageWriter::CheckSuccessor(const Manifest& next, std::string_view privateKey) const {
    const auto newest = Files::ReadIfExists(options_.serverFolder + "/" +
                                            PackageFiles::VersionFile(next.packageName));
    const auto served = newest ? ReadPublished(Strings::Trim(*newest), privateKey) : std::nullopt;
    if (served && next.published < served->published) {
        throw FormatError(Format("The time of publication {0} is before {1}, that of version {2}",
                                 next.published, served->published, served->version));
    }
    auto earlier = ReadPublished(next.version, privateKey);
    if (!earlier) return;
    earlier->published = next.published;
    if (Json::Write(*earlier) != Json::Write(next)) {
        throw FormatError(
            Format("Version {0} was published before with other content", next.version));
    }
}

std::optional<Manifest> PackageWriter::ReadPublished(std::string_view version,
                                                     std::string_view privateKey) const {
    try {
        const auto fileName = PackageFiles::ManifestFile(manifest_.packageName, version);
        const auto file = Files::ReadIfExists(options_.serverFolder + "/" + fileName);
        if (!file) return std::nullopt;
        const auto publicKey = Hex::Encode(Ed25519::PublicKeyOf(Hex::Decode(privateKey)));
        return Manifest::Open(*file, publicKey, manifest_.packageName);
    } catch (const Error&) {
        return std::nullopt;
    }
}

void PackageWriter::Write(const std::string& fileName, std::string_view bytes, bool isBuiltIn) {
    Files::Replace(options_.serverFolder + "/" + fileName, bytes);
    if (!isBuiltIn) return;
    Files::Replace(options_.builtInFolder + "/" + fileName, bytes);
    builtInFiles_.insert(fileName);
}

}  // namespace Orvane
