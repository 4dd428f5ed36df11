#include "orvane/net/download/downloader.h"

#include <algorithm>
#include <array>
#include <filesystem>
#include <mutex>
#include <unordered_set>

#include "orvane/base/lifetime/immortal.h"
#include "orvane/core/logging/log_util.h"
#include "orvane/engine/routines/workers.h"
#include "orvane/engine/web/url.h"

namespace Orvane::NetKit {
namespace {

using Core::LogUtil;
namespace fs = std::filesystem;

constexpr auto tag = "Downloader";
constexpr int rangeNotSatisfiable = 416;

/// The targets that downloads write, each by one: two that append to one temporary file would
/// corrupt it. Any thread, since a downloader may end on another.
struct ClaimedTargets {
    std::mutex mutex;
    std::unordered_set<std::string> paths;
};

ClaimedTargets& Claimed() {
    return Immortal<ClaimedTargets>();
}

/// Whether one of the files that a download of `target` writes is one that `other`'s writes.
bool SharesAFile(const std::string& target, const std::string& other) {
    const auto filesOf = [](const std::string& path) {
        const auto temp = path + std::string(DownloadFileHandler::tempFilePostifix);
        return std::array{path, temp, temp + std::string(DownloadFileHandler::validatorPostfix)};
    };
    const auto others = filesOf(other);
    return std::ranges::any_of(filesOf(target),
                               [&](const auto& file) { return std::ranges::count(others, file); });
}

/// One spelling for each file: through links and "..", which the target's existing folder allows.
std::string FullPathOf(const std::string& path) {
    std::error_code failed;
    auto full = fs::weakly_canonical(fs::absolute(path, failed), failed);
    return failed ? fs::absolute(path).lexically_normal().string() : full.string();
}

}  // namespace

void Downloader::ClaimTarget() {
    auto path = FullPathOf(SavePath());
    auto& claimed = Claimed();
    std::scoped_lock lock(claimed.mutex);
    if (claimed.paths.contains(path)) {
        throw InvalidOperationError(Format(
            "{0} is being downloaded already: one download writes a file at a time", SavePath()));
    }
    // Its temporary file beside it, too.
    for (const auto& other : claimed.paths) {
        if (!SharesAFile(path, other)) continue;
        throw InvalidOperationError(
            Format("{0} is a file of the download of {1}: one download writes a file at a time",
                   SavePath(), other));
    }
    claimed.paths.insert(path);
    claimedTarget_ = std::move(path);
}

void Downloader::ReleaseTarget() {
    if (!claimedTarget_) return;
    auto& claimed = Claimed();
    std::scoped_lock lock(claimed.mutex);
    claimed.paths.erase(*std::exchange(claimedTarget_, std::nullopt));
}

Downloader::~Downloader() {
    // Before the target is free for another download.
    if (handler_) handler_->Seal();
    Abort();
    ReleaseTarget();
}

Routine Downloader::DownloadCoroutine() {
    LogUtil::Log(tag, "Downloader--->>>下载：" + Orvane::Url::WithoutCredentials(Url()));
    try {
        ClaimTarget();
        handler_ = std::make_shared<DownloadFileHandler>(SavePath());
        co_yield Receive();

        const auto completion = Workers::Run([handler = handler_] { handler->CompleteContent(); });
        co_yield completion;
        completion.Get();

        ReportComplete();
    } catch (const CancelledError&) {
        // Disposed of without Stop: nobody is left to tell.
    } catch (const Error& error) {
        Tell(OnDownloadError(), DownloaderError{error.what()});
        LogUtil::LogErrorFormat(tag, "Downloader--->>>{0} 下载错误：{1}", AssetName(),
                                error.what());
    }
    Stop();
}

Routine Downloader::Receive() {
    co_yield Request(handler_->NowLength());
    if (const auto& refusal = transfer_->response(); refusal.status == rangeNotSatisfiable) {
        if (refusal.totalLength == handler_->NowLength()) co_return;
        handler_->Restart();
        co_yield Request(std::nullopt);
    }

    const auto& response = transfer_->response();
    if (response.outcome == WebOutcome::Cancelled) throw CancelledError(response.error);
    if (!response.isSuccess()) throw WebError(response.error);
}

Routine Downloader::Request(std::optional<std::int64_t> rangeStart) {
    WebHeaders headers;
    if (const auto& validator = handler_->resumeValidator(); validator && rangeStart > 0) {
        headers.emplace_back("If-Range", *validator);
    }
    transfer_ = Web::Send(
        {.url = Url(), .headers = std::move(headers), .rangeStart = rangeStart, .sink = handler_});
    co_yield nextFrame;
    while (!transfer_->IsDone()) {
        ReportProgress();
        co_yield nextFrame;
    }
}

void Downloader::ReportProgress() {
    // Progress alone can round up to 1 before the last bytes of a large file are in.
    if (progress_ >= 1 && nowLength_ == handler_->NowLength()) return;
    nowLength_ = handler_->NowLength();
    progress_ = handler_->DownloadProgress();
    downloadSpeed_ = handler_->DownloadSpeed();
    Tell(OnDownloading());
}

void Downloader::ReportComplete() {
    if (std::exchange(isCompleteTold_, true)) return;
    ReportProgress();
    Tell(OnDownloadComplete());
    isComplete_ = true;
}

void Downloader::Abort() {
    if (transfer_) transfer_->Cancel();
}

void Downloader::Stop() {
    // First, because a stop listener may begin the next attempt on the same file. A file that the
    // worker has moved into place by now is complete, whatever the stop says.
    if (handler_ && handler_->Seal() && !IsStop()) ReportComplete();
    Abort();
    // Nothing writes the temporary file from here on.
    ReleaseTarget();
    DownloaderBase::Stop();
}

void Downloader::Dispose() {
    DownloaderBase::Dispose();
    Abort();
}

}  // namespace Orvane::NetKit
