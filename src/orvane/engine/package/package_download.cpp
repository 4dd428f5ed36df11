#include "orvane/engine/package/package_download.h"

#include <condition_variable>
#include <thread>

#include "orvane/base/lifetime/on_scope_exit.h"
#include "orvane/engine/host/log.h"
#include "orvane/engine/routines/scheduler.h"

namespace Orvane {
namespace {

/// Before the first retry; before the second it is twice as long, and so on.
constexpr std::chrono::milliseconds retryPause{50};

void Pause(std::chrono::milliseconds length, const std::stop_token& stop) {
    std::mutex mutex;
    std::unique_lock lock(mutex);
    std::condition_variable_any().wait_for(lock, stop, length, [] { return false; });
}

}  // namespace

PackageDownload::PackageDownload(std::shared_ptr<PackageStore> store,
                                 std::vector<BundleInfo> bundles, DownloadOptions options)
    : store_(std::move(store)), bundles_(std::move(bundles)), options_(options) {
    for (const auto& bundle : bundles_) totalBytes_ += bundle.size;
}

void PackageDownload::Begin() {
    if (!std::exchange(hasBegun_, true)) Scheduler::Start(Supervise(shared_from_this()));
}

std::string PackageDownload::error() const {
    return isDone_ && !isSuccess() ? error_ : "";
}

/// Owns the threads, so that they also end when the routine is killed, as at shutdown.
Routine PackageDownload::Supervise(std::shared_ptr<PackageDownload> self) {
    std::vector<std::jthread> threads;
    const OnScopeExit finish([&] {
        self->Cancel();
        threads.clear();
        self->isDone_ = true;
    });

    const int threadCount = std::min(std::max(self->options_.filesAtOnce, 1), self->totalCount());
    self->busyThreads_ = threadCount;
    while (std::ssize(threads) < threadCount)
        threads.emplace_back(&PackageDownload::Work, self.get());

    std::pair<int, std::int64_t> reported;
    for (bool isBusy = threadCount > 0; isBusy;) {
        co_yield nextFrame;
        isBusy = self->busyThreads_ > 0;
        const std::pair now(self->doneCount_.load(), self->doneBytes_.load());
        if (std::exchange(reported, now) == now) continue;
        Log::Guarded("The progress of a download", [&] {
            self->onProgress(self->totalCount(), now.first, self->totalBytes_, now.second);
        });
    }
}

void PackageDownload::Work() {
    try {
        for (int index = nextIndex_++; index < totalCount(); index = nextIndex_++) {
            Fetch(bundles_[index]);
            ++doneCount_;
        }
    } catch (...) {
        if (stop_.request_stop()) error_ = MessageOf(std::current_exception());
    }
    --busyThreads_;
}

void PackageDownload::Fetch(const BundleInfo& bundle) {
    const auto stop = stop_.get_token();
    // A file that has to start over does not set the progress back.
    std::int64_t counted = 0;
    const auto count = [&](std::int64_t length) {
        if (length > counted) doneBytes_ += length - std::exchange(counted, length);
    };

    const auto& remote = *store_->options().remote;
    for (int attempt = 0;; ++attempt) {
        ThrowIfCancelled(stop);
        const auto url = attempt % 2 == 0 ? remote.MainAddress(bundle.fileName())
                                          : remote.FallbackAddress(bundle.fileName());
        try {
            store_->cache().Fetch(bundle, {.url = url, .stallTimeout = options_.timeout}, stop,
                                  count);
            return count(bundle.size);
        } catch (const Error&) {
            if (attempt >= options_.retries) throw;
        }
        Pause(retryPause * (attempt + 1), stop);
    }
}

}  // namespace Orvane
