#include "orvane/content/builder/content_tree.h"

#include "orvane/base/io/files.h"
#include "orvane/base/json/json.h"
#include "orvane/base/json/lone_surrogates.h"
#include "orvane/base/text/utf8.h"
#include "orvane/content/config/app_config.h"
#include "orvane/content/config/kit_configs.h"

namespace Orvane::AssetsKit {
namespace fs = std::filesystem;
namespace {

constexpr std::string_view byteOrderMark = "\xEF\xBB\xBF";

bool IsHidden(const fs::path& name) {
    return name.native().starts_with('.');
}

/// Refuses what a build must not publish or cannot read: a link that leads out of the content
/// folder `root` (canonical), anything but a file or a folder (a pipe would stall the build), and a
/// name that is not UTF-8, which the phone could not find again.
void CheckSource(const fs::path& path, const fs::path& root) {
    if (!Utf8::IsValid(path.filename().native())) {
        throw FormatError(Format("The name {0} is not UTF-8", Utf8::Repaired(path.native())));
    }
    std::error_code error;
    const auto type = fs::status(path, error).type();
    if (type == fs::file_type::not_found) throw IoError(path.native() + " leads to nothing");
    if (type != fs::file_type::regular && type != fs::file_type::directory) {
        throw IoError(path.native() + " is neither a file nor a folder");
    }
    const auto target = fs::canonical(path, error);
    if (error || !IsWithin(target, root)) {
        throw IoError(Format("{0} leads out of {1}", path.native(), root.native()));
    }
    // The walk would go round it until the system refused a path so long.
    if (type == fs::file_type::directory && fs::is_symlink(path) &&
        IsWithin(fs::canonical(path.parent_path()), target)) {
        throw IoError(path.native() + " leads into a folder that holds it");
    }
}

/// Skips hidden files and folders, which editors and version control leave behind.
ContentTree::Sources FilesBelow(const fs::path& folder, const fs::path& root) {
    ContentTree::Sources files;
    if (!fs::exists(folder)) return files;
    CheckSource(folder, root);
    const auto options = fs::directory_options::follow_directory_symlink;
    for (auto entry = fs::recursive_directory_iterator(folder, options);
         entry != fs::recursive_directory_iterator(); ++entry) {
        if (IsHidden(entry->path().filename())) {
            entry.disable_recursion_pending();
            continue;
        }
        CheckSource(entry->path(), root);
        const auto path = entry->path().lexically_relative(folder).generic_string();
        if (!entry->is_directory()) files.emplace(path, entry->path());
    }
    return files;
}

/// A file of the later folder also takes the place of an earlier folder of its name, and a file
/// in a folder that of an earlier file of the folder's name.
void Overlay(ContentTree::Sources& files, const fs::path& folder, const fs::path& root) {
    for (const auto& [path, source] : FilesBelow(folder, root)) {
        std::erase_if(files, [&](const auto& earlier) {
            return (earlier.first + "/").starts_with(path + "/") ||
                   (path + "/").starts_with(earlier.first + "/");
        });
        files[path] = source;
    }
}

std::string ReadText(const fs::path& file) {
    auto text = Files::Read(file);
    if (text.starts_with(byteOrderMark)) text.erase(0, byteOrderMark.size());
    return text;
}

template <class T>
T ReadAs(const fs::path& file, std::string_view text) {
    try {
        return Json::Read<T>(text, {.isStrict = true});
    } catch (const FormatError& error) {
        throw FormatError(Format("{0}: {1}", file.native(), error.what()));
    }
}

template <class T>
T ReadAs(const fs::path& file) {
    return ReadAs<T>(file, ReadText(file));
}

[[noreturn]] void RefuseSameKey(const fs::path& first, const fs::path& second) {
    throw DuplicateKeyError(
        Format("{0} and {1} have the same key", first.native(), second.native()));
}

}  // namespace

bool IsWithin(const fs::path& path, const fs::path& folder) {
    const auto inside = path.lexically_relative(folder);
    return !inside.empty() && *inside.begin() != "..";
}

void ContentTree::Add(const fs::path& folder) {
    if (!fs::is_directory(folder)) throw IoError(folder.native() + " is not a folder");
    const auto root = fs::canonical(folder);

    if (const auto file = folder / Config::AppConfig::assetName; fs::exists(file)) {
        CheckSource(file, root);
        ReadAs<Config::AppConfig>(file);  // Catches a misspelt key while its file is known.
        for (const auto& [key, value] : ReadAs<ValueMap>(file)) appConfig[key] = value;
    }
    if (const auto file = folder / "packing.json"; fs::exists(file)) {
        CheckSource(file, root);
        std::ranges::move(ReadAs<std::vector<PackingRule>>(file), std::back_inserter(rules));
    }
    Overlay(builtInFiles, folder / "BuiltIn", root);
    Overlay(updateNotices, folder / "UpdateNotice", root);

    Sources own;
    for (const auto& [path, source] : FilesBelow(folder / "AssetPackages", root)) {
        // A folder of pictures is one asset.
        const bool isInAtlas = source.parent_path().extension() == ".atlas";
        const AssetFile asset = isInAtlas
                                    ? AssetFile{fs::path(path).parent_path(), source.parent_path()}
                                    : AssetFile{path, source};
        const std::string key = asset.source.filename();
        const auto [first, isNew] = own.emplace(key, asset.source);
        if (first->second != asset.source) RefuseSameKey(first->second, asset.source);
        assetsByKey[key] = asset;
        if (isNew) atlases.erase(key);
        if (!isInAtlas) continue;
        const auto [picture, isNewSprite] = atlases[key].emplace(source.stem(), source);
        if (!isNewSprite) RefuseSameKey(picture->second, source);
    }
}

PackingRule ContentTree::RuleFor(const std::string& path) const {
    PackingRule best;
    for (const auto& rule : rules) {
        const auto covered = fs::path(rule.path) / "";
        if ((path + "/").starts_with(covered.native()) && rule.path.size() >= best.path.size()) {
            best = rule;
        }
    }
    return best;
}

std::string ContentTree::ReadJson(const fs::path& file) {
    // The word list may keep a character to a node, one 16-bit half at a time; its reader joins
    // them.
    if (file.filename() == Config::SensitiveWordConfig::assetName) {
        auto text = ReadText(file);
        ReadAs<Value>(file, Json::KeepLoneSurrogates(text));
        return text;
    }
    ReadAs<Value>(file);
    return ReadText(file);
}

}  // namespace Orvane::AssetsKit
