#pragma once

#include <memory>
#include <string>

#include "orvane/base/lifetime/event.h"
#include "orvane/engine/package/package_download.h"

namespace Orvane::AssetsKit {

/// Downloads the content of one tag when the game asks for it. When a transfer has ended, the
/// downloader drops its callbacks and leaves the registry. Main thread only.
class AssetsDownloader : public std::enable_shared_from_this<AssetsDownloader> {
public:
    /// The tag's registered downloader, made when there is none.
    static std::shared_ptr<AssetsDownloader> GetAssetsDownloader(const std::string& tag);

    /// One that is not registered; it must be shared.
    explicit AssetsDownloader(std::string tag) : tag(std::move(tag)) {}

    const std::string tag;
    int downloadingMaxNum = 10;
    int failedTryAgain = 3;
    int totalDownloadCount = 0;
    std::int64_t totalDownloadBytes = 0;
    float progress = 0;

    /// With the number of files and of bytes.
    AssetsDownloader& AddOnStartDownloadFileCallback(const Action<int, std::int64_t>& callback) {
        return Add(OnStartDownload, callback);
    }
    AssetsDownloader& AddOnDownloadErrorCallback(const Action<>& callback) {
        return Add(OnDownloadError, callback);
    }
    AssetsDownloader& AddOnDownloadProgressCallback(const Action<float>& callback) {
        return Add(OnDownloadProgress, callback);
    }
    AssetsDownloader& AddOnDownloadOverCallback(const Action<>& callback) {
        return Add(OnDownloadOver, callback);
    }

    bool isDownloading() const { return downloader_ != nullptr; }
    /// Does nothing while a transfer runs. When nothing is missing, no callback runs.
    void Download();
    /// The transfer then ends as a failure.
    void Cancle();
    void Dispose();

private:
    AssetsDownloader& Add(auto& event, const auto& callback) {
        event.Add(callback);
        return *this;
    }
    Routine DownloadCor();
    void OnProgress(int, int, std::int64_t totalBytes, std::int64_t doneBytes);

    Event<int, std::int64_t> OnStartDownload;
    Event<> OnDownloadError;
    Event<float> OnDownloadProgress;
    Event<> OnDownloadOver;
    std::shared_ptr<PackageDownload> downloader_;
};

}  // namespace Orvane::AssetsKit
