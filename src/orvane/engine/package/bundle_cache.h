#pragma once

#include <condition_variable>
#include <filesystem>
#include <mutex>
#include <set>
#include <stop_token>
#include <string>

#include "orvane/engine/package/manifest.h"
#include "orvane/engine/package/partial_file.h"

namespace Orvane {

/// The folder of a package's downloaded files. A bundle bears its name there only once it is
/// whole, checked and on the disk. Usable from any thread.
class BundleCache {
public:
    explicit BundleCache(std::filesystem::path folder);

    const std::filesystem::path& folder() const { return folder_; }
    std::filesystem::path PathOf(const BundleInfo& bundle) const;

    /// Costs one `stat`, unless the file was touched since it was checked: then it is hashed again.
    bool Holds(const BundleInfo& bundle) const;

    /// Blocks while it makes one attempt, which resumes the attempts before it, also those of an
    /// earlier run. Raises the errors of PartialFile::Complete.
    void Fetch(
        const BundleInfo& bundle, WebRequest request, std::stop_token stop = {},
        const PartialFile::Progress& progress = [](std::int64_t) {});

    /// Has the next Holds hash the file again, so that a damaged one is fetched anew.
    void Distrust(const BundleInfo& bundle);

    /// Removes the files, whole or partial, that `manifest` does not list.
    void KeepOnly(const Manifest& manifest);

private:
    class Claim;

    const std::filesystem::path folder_;
    std::mutex mutex_;
    std::condition_variable_any released_;
    /// The hashes being fetched.
    std::set<std::string> claimed_;
};

}  // namespace Orvane
