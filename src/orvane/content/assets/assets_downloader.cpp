/*
 * Fetches the files of one tag in a routine and reports start, progress and outcome through
 * events. The registry shares ownership, so a registered downloader lives on without a caller
 * until Dispose removes it. DownloadCor sets downloader_ for the length of the transfer, which is
 * what isDownloading and Cancle go by.
 */
#include "orvane/content/assets/assets_downloader.h"

#include "orvane/base/lifetime/immortal.h"
#include "orvane/content/config/app_config.h"
#include "orvane/core/logging/log_util.h"
#include "orvane/core/routines/coroutine_mgr.h"
#include "orvane/engine/package/asset_package.h"

namespace Orvane::AssetsKit {
namespace {

using Core::LogUtil;

constexpr std::string_view logTag = "AssetsDownloader";

struct Registry : TextMap<std::shared_ptr<AssetsDownloader>> {};

}  // namespace

std::shared_ptr<AssetsDownloader> AssetsDownloader::GetAssetsDownloader(const std::string& tag) {
    // Indexing adds an empty pointer for a new tag, which the next line fills.
    auto& downloader = Immortal<Registry>()[tag];
    if (!downloader) downloader = std::make_shared<AssetsDownloader>(tag);
    return downloader;
}

void AssetsDownloader::Download() {
    if (!isDownloading()) Core::CoroutineMgr::CreatCoroutine(DownloadCor());
}

void AssetsDownloader::Cancle() {
    if (downloader_) downloader_->Cancel();
}

void AssetsDownloader::Dispose() {
    // Erasing the entry may drop the last other owner, so this pointer keeps the object alive
    // until the events are cleared. Entries are compared by pointer: disposing of an unregistered
    // downloader leaves a registered one of the same tag alone.
    const auto self = shared_from_this();
    std::erase_if(Immortal<Registry>(), [&](const auto& entry) { return entry.second == self; });
    OnStartDownload.Clear();
    OnDownloadError.Clear();
    OnDownloadProgress.Clear();
    OnDownloadOver.Clear();
}

Routine AssetsDownloader::DownloadCor() {
    const auto self = shared_from_this();
    const auto* package = AssetPackage::Find(Config::AppConfig::Loaded().packageName);
    if (!package) throw InvalidOperationError("The asset package has not been started");
    const auto download = package->CreateDownload(
        {&tag, 1}, {downloadingMaxNum, failedTryAgain, std::chrono::seconds(60)});
    // Returns before downloader_ is set and without Dispose, so the callbacks and the registration
    // remain for a later Download.
    if (download->totalCount() == 0)
        co_return LogUtil::Log(logTag, "没有需要下载的资源 downloader.TotalDownloadCount = 0");

    // Set before the start callbacks, so that a Download called from one of them does nothing.
    downloader_ = download;
    totalDownloadCount = download->totalCount();
    totalDownloadBytes = download->totalBytes();
    Log::Guarded(logTag, [&] { OnStartDownload(totalDownloadCount, totalDownloadBytes); });
    // Holds a bare pointer to this object, which `self` keeps alive while the routine waits.
    download->onProgress = {this, &AssetsDownloader::OnProgress};
    download->Begin();
    co_yield download;

    Log::Guarded(logTag, download->isSuccess() ? OnDownloadOver : OnDownloadError);
    if (download->isSuccess()) {
        LogUtil::Log(logTag, "资源下载：成功");
    } else {
        LogUtil::LogFormat(logTag, "资源下载：失败:{0}", download->error());
    }
    downloader_.reset();
    Dispose();
}

void AssetsDownloader::OnProgress(int, int, std::int64_t totalBytes, std::int64_t doneBytes) {
    progress = static_cast<float>(static_cast<double>(doneBytes) / static_cast<double>(totalBytes));
    OnDownloadProgress(progress);
    LogUtil::LogFormat(logTag, "下载进度：{0}", progress);
}

}  // namespace Orvane::AssetsKit
