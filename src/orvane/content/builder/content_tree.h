#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "orvane/base/reflection/reflect.h"

namespace Orvane::AssetsKit {

/// How the assets at or below a path are packed; an entry of a content folder's "packing.json".
struct PackingRule {
    /// A folder or file, below "AssetPackages".
    std::string path;
    /// Assets without tags are always downloaded at start-up.
    std::vector<std::string> tags;
    /// Whether they ship in the app.
    bool builtIn = false;
    ORVANE_DESCRIBE(PackingRule, (), (path, tags, builtIn));
};

/// What several content folders hold together. Where they overlap, the later one wins.
/// See docs/formats/content.md.
struct ContentTree {
    struct AssetFile {
        /// Below "AssetPackages".
        std::string path;
        /// A file, or the folder of an atlas; empty for what the build makes.
        std::filesystem::path source;
    };
    /// The files of one subfolder, by their path in it.
    using Sources = std::map<std::string, std::filesystem::path>;

    /// The members of every "appConfig.json".
    ValueMap appConfig;
    std::vector<PackingRule> rules;
    std::map<std::string, AssetFile> assetsByKey;
    /// The picture files of each atlas, by its key and their sprite names.
    std::map<std::string, Sources> atlases;
    Sources builtInFiles;
    Sources updateNotices;

    /// Raises an error that names the file at fault, such as the second of two with one key.
    void Add(const std::filesystem::path& folder);

    /// The rule with the longest path that covers `path`; the default rule when none does.
    PackingRule RuleFor(const std::string& path) const;

    /// The text of a file, which must be JSON.
    static std::string ReadJson(const std::filesystem::path& file);
};

/// Whether `path` is `folder` or lies below it; both canonical.
bool IsWithin(const std::filesystem::path& path, const std::filesystem::path& folder);

}  // namespace Orvane::AssetsKit
