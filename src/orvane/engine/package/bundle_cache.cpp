#include "orvane/engine/package/bundle_cache.h"

#include <cstdio>

#include <fcntl.h>
#include <sys/stat.h>

#include "orvane/base/io/files.h"

namespace Orvane {
namespace fs = std::filesystem;
namespace {

/// The modification time of every checked file, which any later write replaces.
constexpr timespec checkedTime = {.tv_sec = 1'000'000'000};

void MarkChecked(const fs::path& path) {
    const timespec times[] = {{.tv_nsec = UTIME_OMIT}, checkedTime};
    ::utimensat(AT_FDCWD, path.c_str(), times, 0);
}

}  // namespace

/// Makes two downloads that share a bundle take turns at it.
class BundleCache::Claim {
public:
    Claim(BundleCache& cache, const std::string& hash, const std::stop_token& stop)
        : cache_(cache), hash_(hash) {
        std::unique_lock lock(cache_.mutex_);
        if (!cache_.released_.wait(lock, stop, [&] { return !cache_.claimed_.contains(hash_); })) {
            throw CancelledError("The download was cancelled");
        }
        cache_.claimed_.insert(hash_);
    }

    ~Claim() {
        std::scoped_lock lock(cache_.mutex_);
        cache_.claimed_.erase(hash_);
        cache_.released_.notify_all();
    }

private:
    BundleCache& cache_;
    const std::string& hash_;
};

BundleCache::BundleCache(fs::path folder) : folder_(std::move(folder)) {}

fs::path BundleCache::PathOf(const BundleInfo& bundle) const {
    return folder_ / bundle.fileName();
}

bool BundleCache::Holds(const BundleInfo& bundle) const {
    const auto path = PathOf(bundle);
    struct stat facts{};
    if (::stat(path.c_str(), &facts) != 0 || facts.st_size != bundle.size) return false;
    if (facts.st_mtim.tv_sec == checkedTime.tv_sec) return true;
    try {
        if (Sha256HexOfFile(path) != bundle.hash) return false;
    } catch (const IoError&) {
        return false;
    }
    MarkChecked(path);
    return true;
}

void BundleCache::Fetch(const BundleInfo& bundle, WebRequest request, std::stop_token stop,
                        const PartialFile::Progress& progress) {
    const Claim claim(*this, bundle.hash, stop);
    if (Holds(bundle)) return;

    Files::CreateFolder(folder_);
    const auto path = PathOf(bundle);
    const auto partialPath = fs::path(path) += ".part";
    const auto partial = std::make_shared<PartialFile>(partialPath, bundle.size);
    partial->Complete(std::move(request), bundle.hash, stop, progress);
    MarkChecked(partialPath);
    partial->file().Sync();
    // The folder is synced once for all, when a version is made the active one. A name that is
    // lost before that leaves a whole partial file, which needs no second download.
    if (std::rename(partialPath.c_str(), path.c_str()) != 0) {
        RaiseSystemError("replace", path.native());
    }
}

void BundleCache::Distrust(const BundleInfo& bundle) {
    ::utimensat(AT_FDCWD, PathOf(bundle).c_str(), nullptr, 0);
}

void BundleCache::KeepOnly(const Manifest& manifest) {
    std::set<std::string> wanted;
    for (const auto& bundle : manifest.bundles) wanted.insert(bundle.hash);
    std::scoped_lock lock(mutex_);
    wanted.insert(claimed_.begin(), claimed_.end());

    std::error_code ignored;
    for (const auto& file : fs::directory_iterator(folder_, ignored)) {
        const std::string name = file.path().filename();
        const auto end = name.find(".bundle");
        if (end != name.npos && !wanted.contains(name.substr(0, end))) fs::remove(file, ignored);
    }
}

}  // namespace Orvane
