#include "orvane/engine/package/package_writer.h"

#include <filesystem>

#include "orvane/base/crypto/digest.h"
#include "orvane/base/io/files.h"
#include "orvane/base/json/json.h"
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
                                std::int64_t published) {
    auto manifest = manifest_;
    manifest.version =
        version.empty() ? Sha256Hex(Json::Write(manifest)).substr(0, 16) : std::move(version);
    // After the version, which is made from the content alone.
    manifest.published = published;
    Write(PackageFiles::ManifestFile(manifest.packageName, manifest.version),
          manifest.Sign(privateKey), true);
    Write(PackageFiles::VersionFile(manifest.packageName), manifest.version + "\n", true);

    for (const auto& file : std::filesystem::directory_iterator(options_.builtInFolder)) {
        if (!builtInFiles_.contains(file.path().filename())) std::filesystem::remove(file);
    }
    return manifest;
}

void PackageWriter::Write(const std::string& fileName, std::string_view bytes, bool isBuiltIn) {
    Files::Replace(options_.serverFolder + "/" + fileName, bytes);
    if (!isBuiltIn) return;
    Files::Replace(options_.builtInFolder + "/" + fileName, bytes);
    builtInFiles_.insert(fileName);
}

}  // namespace Orvane
