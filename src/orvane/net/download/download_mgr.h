#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "orvane/net/download/downloader.h"

namespace Orvane::NetKit {

/// A game's download of one resource, which may take several files.
class IResDownloader {
public:
    virtual ~IResDownloader() = default;

    virtual float Progress() const = 0;
    virtual std::int64_t TotalLength() const = 0;
    virtual std::int64_t NowLength() const = 0;
    virtual bool IsStop() const = 0;
    virtual bool IsComplete() const = 0;

    virtual void StartUp() = 0;
    virtual void StartDownload() = 0;

    virtual const Event<>& OnDownloadStart() const = 0;
    virtual const Event<IResDownloader&>& OnDownloading() const = 0;
    virtual const Event<>& OnDownloadComplete() const = 0;
    virtual const Event<DownloaderError>& OnDownloadError() const = 0;
    virtual const Event<>& OnDownloadStop() const = 0;

    virtual IResDownloader& AddStartListener(const Action<>& callback) = 0;
    virtual IResDownloader& AddDownloadingListener(const Action<IResDownloader&>& callback) = 0;
    virtual IResDownloader& AddCompleteListener(const Action<>& callback) = 0;
    virtual IResDownloader& AddStopListener(const Action<>& callback) = 0;
    virtual IResDownloader& AddErrorListener(const Action<DownloaderError>& callback) = 0;
};

/// Keeps track of a game's downloads. Main thread only.
namespace DownloadMgr {

bool IsRecorded(std::string_view resName);
/// A name that is recorded keeps its downloader.
void AddResRecord(std::string resName, std::shared_ptr<Downloader> downloader);
void RemoveResRecord(const std::string& resName);

/// Starts the download inside this call, beside those that run, and holds it until it is complete
/// or stopped.
void Add2DownloadList(std::shared_ptr<IResDownloader> downloader);

}  // namespace DownloadMgr
}  // namespace Orvane::NetKit
