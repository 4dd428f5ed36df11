#pragma once

#include <string>
#include <vector>

#include "orvane/engine/package/manifest.h"

namespace Orvane::AssetsKit {

/// Turns content folders into what the app ships with and what the content server serves.
/// See docs/formats/content.md.
struct ContentBuild {
    /// Where they overlap, the later one wins.
    std::vector<std::string> contentFolders;
    /// The library that becomes the asset `gameAssembly` + ".dll.bytes"; may be empty.
    std::string moduleFile;
    /// In hexadecimal. Its public key must be the one in the settings.
    std::string signingKey;
    /// What else the run reads, such as the key's file, which the built-in folder may not hold.
    std::vector<std::string> inputFiles;

    /// The app's built-in content. A build replaces it whole, so it may hold none of the input
    /// nor the server's folder, nor lie in a content folder.
    std::string builtInFolder;
    /// The root of the content server; the files go below its "CDN/<platform>".
    std::string serverFolder;
    std::string platform = "PC";

    /// Made from the content when empty.
    std::string packageVersion;
    /// The newest app in the store, for the server's version file; the app's own when empty.
    std::string latestAppVersion;
    /// In seconds since 1970; now when 0. Players refuse a version published before theirs.
    std::int64_t published = 0;

    /// Takes the pass phrase and the bundle key from the process's Settings. The same input, at
    /// the same time of publication, gives the same output, and what a server needs to finish older
    /// updates is left in place. Raises an error that names the file at fault.
    Manifest Run() const;
};

}  // namespace Orvane::AssetsKit
