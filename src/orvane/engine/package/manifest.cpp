#include "orvane/engine/package/manifest.h"

#include <algorithm>

#include "orvane/base/crypto/encoding.h"
#include "orvane/base/crypto/public_key.h"
#include "orvane/base/json/json.h"
#include "orvane/base/text/utf8.h"

namespace Orvane {
namespace {

constexpr std::string_view hexDigits = "0123456789abcdef";
constexpr std::string_view nameCharacters =
    "0123456789abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ._-";
constexpr std::size_t maxNameLength = 100;

bool IsHex(std::string_view text, std::size_t byteCount) {
    return text.size() == 2 * byteCount && text.find_first_not_of(hexDigits) == text.npos;
}

std::string PlainName(std::string_view name) {
    if (name.empty() || name.size() > maxNameLength || name.starts_with('.') ||
        name.find_first_not_of(nameCharacters) != name.npos) {
        throw FormatError(Format("\"{0}\" cannot name a package or a version",
                                 Utf8::Shortened(name, maxNameLength)));
    }
    return std::string(name);
}

}  // namespace

bool BundleInfo::IsWantedBy(std::span<const std::string> wanted) const {
    return tags.empty() || std::ranges::find_first_of(tags, wanted) != tags.end();
}

std::string Manifest::Sign(std::string_view privateKey) const {
    const auto body = Json::Write(*this, Json::Layout::Indented) + "\n";
    return Hex::Encode(Ed25519::Sign(Hex::Decode(privateKey), body)) + "\n" + body;
}

Manifest Manifest::Open(std::string_view file, std::string_view publicKey,
                        std::string_view packageName) {
    if (!IsHex(publicKey, 32)) throw CryptoError("The settings hold no public key for the content");
    const auto signature = file.substr(0, file.find('\n'));
    const auto body = file.substr(std::min(signature.size() + 1, file.size()));
    if (!IsHex(signature, 64) ||
        !Ed25519::Verify(Hex::Decode(publicKey), body, Hex::Decode(signature))) {
        throw CryptoError(Format("The manifest of {0} has a bad signature", packageName));
    }

    auto manifest = Json::Read<Manifest>(body);
    if (manifest.packageName != packageName) {
        throw FormatError(Format("The manifest is for the package {0}, not {1}",
                                 manifest.packageName, packageName));
    }
    PlainName(manifest.version);
    for (const auto& bundle : manifest.bundles) {
        if (!IsHex(bundle.hash, 32) || bundle.size <= 0) {
            throw FormatError(Format("The manifest holds the bad file \"{0}\"", bundle.hash));
        }
    }
    return manifest;
}

std::string PackageFiles::VersionFile(std::string_view packageName) {
    return PlainName(packageName) + ".version";
}

std::string PackageFiles::ManifestFile(std::string_view packageName, std::string_view version) {
    return PlainName(packageName) + "_" + PlainName(version) + ".manifest";
}

std::string PackageFiles::Folder(std::string_view packageName) {
    return "Packages/" + PlainName(packageName);
}

}  // namespace Orvane
