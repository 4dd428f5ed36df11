#include "orvane/content/builder/content_builder.h"

#include <algorithm>
#include <cctype>
#include <chrono>
#include <functional>

#include "orvane/base/crypto/encoding.h"
#include "orvane/base/crypto/public_key.h"
#include "orvane/base/io/files.h"
#include "orvane/base/json/json.h"
#include "orvane/base/text/utf8.h"
#include "orvane/content/assets/assets_map.h"
#include "orvane/content/builder/content_tree.h"
#include "orvane/content/builder/output_folders.h"
#include "orvane/content/config/app_config.h"
#include "orvane/content/config/kit_configs.h"
#include "orvane/content/package/bundle_stream.h"
#include "orvane/content/package/streaming_assets_helper.h"
#include "orvane/content/version/version_manager.h"
#include "orvane/core/security/file_protection_util.h"
#include "orvane/engine/host/settings.h"
#include "orvane/engine/modules/module_stamp.h"
#include "orvane/engine/package/package_writer.h"
#include "orvane/engine/render/sprite_atlas.h"

namespace Orvane::AssetsKit {
namespace fs = std::filesystem;
namespace {

using Config::AppConfig;
using AssetFile = ContentTree::AssetFile;

constexpr std::string_view moduleEnding = ".dll.bytes";
/// A larger file gets a bundle to itself: a change nearby does not make players fetch it again.
constexpr std::uintmax_t maxSharedFileSize = 256 * 1024;

/// A whole protected file, in the form that the app writes too: mark, text and line feed.
std::string Protect(std::string_view json) {
    return Format("{0}{1}\n", Utf8::byteOrderMark,
                  Core::FileProtectionUtil::Encrypt(Core::EncryptType::SHA256, json));
}

void WriteFile(const fs::path& path, std::string_view bytes) {
    Files::CreateFolder(path.parent_path());
    Files::Replace(path, bytes);
}

std::string PackAtlas(const fs::path& folder, const ContentTree::Sources& files) {
    std::map<std::string, Picture> pictures;
    for (const auto& [name, file] : files) {
        try {
            pictures[name] = Picture::Decode(Files::Read(file));
        } catch (const FormatError& error) {
            throw FormatError(Format("{0}: {1}", file.native(), error.what()));
        }
    }
    try {
        return SpriteAtlas::Pack(pictures);
    } catch (const ArgumentError& error) {
        throw ArgumentError(Format("{0}: {1}", folder.native(), error.what()));
    }
}

bool IsProtected(const AssetFile& asset) {
    // Despite its name, the guide list is plain text.
    return asset.path.starts_with("HotUpdate/Configs/") && asset.path.ends_with(".json") &&
           asset.source.filename() != Config::GuideConfig::guideList;
}

/// Whether `bytes` hold `hex` in either case, as the key file itself may.
bool HoldsHex(std::string_view bytes, std::string_view hex) {
    const auto lower = [](char c) {
        return static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    };
    const std::boyer_moore_horspool_searcher searcher(
        hex.begin(), hex.end(), [&](char c) { return std::hash<char>()(lower(c)); },
        [&](char one, char other) { return lower(one) == lower(other); });
    return std::search(bytes.begin(), bytes.end(), searcher) != bytes.end();
}

class Builder {
public:
    explicit Builder(const ContentBuild& build) : build_(build) {
        for (const auto& folder : build.contentFolders) tree_.Add(folder);
        config_ = FromData<AppConfig>(tree_.appConfig);
        CheckInput();
        CheckBuiltInFolder();
        if (!build.moduleFile.empty()) AddModule();
        AddSpriteTable();
    }

    Manifest Run() {
        const auto platformRoot = fs::path(build_.serverFolder) / "CDN" / build_.platform;
        const OutputLock lock({build_.serverFolder, build_.builtInFolder});
        // What can still be refused is read before anything is written.
        const auto versionFiles = VersionFiles();
        BuiltInStage stage(build_.builtInFolder);
        PackageWriter writer({
            .packageName = config_.packageName,
            .appVersion = config_.appVersion,
            .serverFolder = platformRoot / config_.appVersion,
            .builtInFolder = stage.folder() / PackageFiles::Folder(config_.packageName),
            // Only this mode opens bundles through the decryption hook.
            .scrambleKey = config_.playMode == AppPlayMode::Online
                               ? std::optional(BundleStream::KEY())
                               : std::nullopt,
        });
        WriteAssets(writer);
        WriteAssetsMap(writer);
        WriteBuiltInContent(stage.folder());
        try {
            return writer.Publish(build_.signingKey, build_.packageVersion, PublicationTime(), [&] {
                stage.Commit();
                for (const auto& [path, bytes] : versionFiles) {
                    WriteFile(platformRoot / "Version" / path, bytes);
                }
            });
        } catch (...) {
            // Until the server's version file names the new content, the app keeps the old.
            stage.Revert();
            throw;
        }
    }

private:
    std::int64_t PublicationTime() const {
        if (build_.published != 0) return build_.published;
        const auto now = std::chrono::system_clock::now().time_since_epoch();
        return std::chrono::duration_cast<std::chrono::seconds>(now).count();
    }

    void CheckInput() const {
        if (config_.packageName.empty() || !Files::StaysInside(config_.appVersion)) {
            throw FormatError(
                Format("{0} must give a packageName and an appVersion", AppConfig::assetName));
        }
        for (const auto& version : {config_.appVersion, build_.latestAppVersion}) {
            if (!version.empty() && !Version::VersionManager::IsVersion(version)) {
                throw FormatError(
                    Format("{0} is no version that players can compare, such as "
                           "v1.2.0",
                           version));
            }
        }
        if (Hex::Encode(Ed25519::PublicKeyOf(Hex::Decode(build_.signingKey))) !=
            Settings::Current().contentPublicKey) {
            throw CryptoError("The signing key does not belong to the public key in the settings");
        }
        if (tree_.assetsByKey.contains(fs::path(AssetsMap::savePath).filename())) {
            throw DuplicateKeyError(Format("{0} is made by the build", AssetsMap::savePath));
        }
    }

    /// The old built-in content goes when the new one takes its place, and with it whatever the
    /// folder holds.
    void CheckBuiltInFolder() const {
        const auto builtIn = RealPath(build_.builtInFolder);
        const auto refuse = [&](const std::string& what) {
            throw ArgumentError(
                Format("The built-in folder {0} would replace {1}; give it a "
                       "folder of its own",
                       build_.builtInFolder, what));
        };
        for (const auto& folder : build_.contentFolders) {
            if (IsWithin(builtIn, RealPath(folder))) refuse("the content folder " + folder);
        }
        auto inputs = build_.inputFiles;
        inputs.insert(inputs.end(), build_.contentFolders.begin(), build_.contentFolders.end());
        inputs.push_back(build_.serverFolder);
        if (!build_.moduleFile.empty()) inputs.push_back(build_.moduleFile);
        for (const auto& input : inputs) {
            if (IsWithin(RealPath(input), builtIn)) refuse(input);
        }
    }

    static fs::path RealPath(const fs::path& path) {
        return fs::weakly_canonical(fs::absolute(path)).lexically_normal();
    }

    void AddModule() {
        const auto assembly = ModuleStamp::Read(Files::Read(build_.moduleFile)).assembly;
        if (assembly != config_.gameAssembly) {
            throw ArgumentError(Format("{0} is the assembly \"{1}\", but gameAssembly is \"{2}\"",
                                       build_.moduleFile, assembly, config_.gameAssembly));
        }
        const auto key = assembly + std::string(moduleEnding);
        tree_.assetsByKey[key] = {"HotUpdate/Modules/" + key, build_.moduleFile};
    }

    /// Which atlas holds which sprite, unless the content says so itself.
    void AddSpriteTable() {
        const std::string key = Config::DynamicSpriteAtlasConfig::assetName;
        if (tree_.atlases.empty() || tree_.assetsByKey.contains(key)) return;
        for (const auto& [atlas, files] : tree_.atlases) {
            for (const auto& [sprite, file] : files) {
                const auto [first, isNew] = spriteTable_.emplace(sprite, atlas);
                if (isNew) continue;
                throw DuplicateKeyError(
                    Format("The sprite {0} is in {1} and in {2}", sprite, first->second, atlas));
            }
        }
        tree_.assetsByKey[key] = {"HotUpdate/Configs/" + key, {}};
    }

    std::string BytesOf(const AssetFile& asset) const {
        if (asset.source.empty()) return Protect(Json::Write(spriteTable_));
        const auto atlas = tree_.atlases.find(asset.source.filename());
        if (atlas != tree_.atlases.end())
            return Checked(asset.source, PackAtlas(asset.source, atlas->second));
        // Protection hides nothing from whoever holds the app, so a key is looked for before it.
        if (IsProtected(asset))
            return Protect(Checked(asset.source, ContentTree::ReadJson(asset.source)));
        return Checked(asset.source, Files::Read(asset.source));
    }

    /// One bundle for each folder, less the files that are better on their own.
    void WriteAssets(PackageWriter& writer) {
        std::map<std::string, std::vector<AssetFile>> groups;
        for (const auto& [key, asset] : tree_.assetsByKey) {
            const bool isAlone = key.ends_with(moduleEnding) ||
                                 !fs::is_regular_file(asset.source) ||
                                 fs::file_size(asset.source) > maxSharedFileSize ||
                                 tree_.RuleFor(asset.path).path == asset.path;
            groups[isAlone ? asset.path : fs::path(asset.path).parent_path().native()].push_back(
                asset);
        }
        for (const auto& [path, assets] : groups) {
            std::map<std::string, std::string> bytes;
            for (const auto& asset : assets) {
                bytes[AssetsMap::LocationOf(asset.path)] = BytesOf(asset);
            }
            const auto rule = tree_.RuleFor(path);
            WriteBundle(writer, bytes, rule.tags, rule.builtIn);
        }
    }

    void WriteAssetsMap(PackageWriter& writer) {
        std::map<std::string, std::string> locations;
        for (const auto& [key, asset] : tree_.assetsByKey) {
            locations[key] = AssetsMap::LocationOf(asset.path);
        }
        const auto location = AssetsMap::LocationOf(AssetsMap::savePath);
        WriteBundle(writer, {{location, Protect(Json::Write(locations))}}, {}, true);
    }

    void WriteBundle(PackageWriter& writer, const std::map<std::string, std::string>& bytes,
                     const std::vector<std::string>& tags, bool isBuiltIn) {
        isBuiltIn = isBuiltIn || config_.playMode == AppPlayMode::Offline;
        const auto bundle = writer.AddBundle(bytes, tags, isBuiltIn);
        if (!isBuiltIn) return;
        builtIn_.BuildinFiles.push_back(
            {config_.packageName, bundle.fileName(), ToText(bundle.crc)});
    }

    void WriteBuiltInContent(const fs::path& app) const {
        for (const auto& [path, source] : tree_.builtInFiles) {
            WriteFile(app / path, Checked(source, Files::Read(source)));
        }
        WriteFile(app / "Configs" / AppConfig::assetName, Protect(Json::Write(config_)));
        WriteFile(app / BuildinFileManifest::path, Json::Write(builtIn_, Json::Layout::Indented));
    }

    /// The files below the server's "Version" folder, by their path in it.
    std::map<fs::path, std::string> VersionFiles() const {
        std::map<fs::path, std::string> files;
        for (const auto& [path, source] : tree_.updateNotices) {
            files[fs::path("UpdateNotice") / path] =
                Protect(Checked(source, ContentTree::ReadJson(source)));
        }
        const auto& latest = build_.latestAppVersion;
        const ValueMap version{{"version", latest.empty() ? config_.appVersion : latest}};
        files[Config::VersionConfig::assetName] = Protect(Json::Write(version));
        return files;
    }

    /// Whoever holds the key can run code on every player's device, so no copy of it, nor a link
    /// to it, is ever published.
    std::string Checked(const fs::path& source, std::string bytes) const {
        if (!build_.signingKey.empty() && HoldsHex(bytes, build_.signingKey)) {
            throw CryptoError(Format("{0} holds the signing key", source.native()));
        }
        return bytes;
    }

    const ContentBuild& build_;
    ContentTree tree_;
    AppConfig config_;
    std::map<std::string, std::string> spriteTable_;
    BuildinFileManifest builtIn_;
};

}  // namespace

Manifest ContentBuild::Run() const {
    return Builder(*this).Run();
}

}  // namespace Orvane::AssetsKit
