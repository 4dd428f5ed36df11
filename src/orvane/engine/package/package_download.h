#pragma once

#include <atomic>
#include <chrono>
#include <cstdint>
#include <memory>
#include <stop_token>
#include <string>
#include <vector>

#include "orvane/base/lifetime/delegate.h"
#include "orvane/engine/package/package_store.h"

namespace Orvane {

struct DownloadOptions {
    int filesAtOnce = 10;
    /// Further attempts at a file that failed, each from where the last one stopped.
    int retries = 3;
    /// An attempt fails when no byte has arrived for this long.
    std::chrono::seconds timeout{60};
};

/// Fetches the bundles that a package lacks. The work goes on between frames, on threads of its
/// own, and the first file that cannot be had ends it. Yield it to wait for the end.
/// Main thread only.
class PackageDownload : public std::enable_shared_from_this<PackageDownload> {
public:
    PackageDownload(std::shared_ptr<PackageStore> store, std::vector<BundleInfo> bundles,
                    DownloadOptions options);

    int totalCount() const { return static_cast<int>(bundles_.size()); }
    std::int64_t totalBytes() const { return totalBytes_; }

    /// Hears (total files, files done, total bytes, bytes done) in every frame in which they rose.
    Action<int, int, std::int64_t, std::int64_t> onProgress;

    /// Does nothing the second time.
    void Begin();
    /// The download ends soon after as a failure; what has arrived is kept for the next one.
    void Cancel() { stop_.request_stop(); }

    bool IsDone() const { return isDone_; }
    bool isSuccess() const { return isDone_ && doneCount_ == totalCount(); }
    /// Empty unless the download has failed.
    std::string error() const;

private:
    static Routine Supervise(std::shared_ptr<PackageDownload> self);

    // On the download's threads.
    void Work();
    void Fetch(const BundleInfo& bundle);

    const std::shared_ptr<PackageStore> store_;
    const std::vector<BundleInfo> bundles_;
    const DownloadOptions options_;
    std::int64_t totalBytes_ = 0;
    bool hasBegun_ = false;
    bool isDone_ = false;

    std::stop_source stop_;
    std::atomic<int> nextIndex_ = 0;
    std::atomic<int> doneCount_ = 0;
    std::atomic<std::int64_t> doneBytes_ = 0;
    std::atomic<int> busyThreads_ = 0;
    /// Written only by the thread whose failure stops the others.
    std::string error_ = "The download was cancelled";
};

}  // namespace Orvane
