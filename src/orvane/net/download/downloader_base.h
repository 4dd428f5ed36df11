#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "orvane/base/lifetime/event.h"
#include "orvane/core/routines/coroutine_mgr.h"
#include "orvane/engine/host/log.h"

namespace Orvane::NetKit {

struct DownloadInfo {
    std::string resName;
    std::string url;
    /// The target file's full path.
    std::string savePath;
    /// For the game's own use.
    std::int64_t totalLength = 0;
};

struct DownloaderError {
    std::string error;
    std::int64_t errorCode = 0;
};

/// One attempt at one file. However it ends, the stop listeners run last, also when its routine is
/// killed from outside, which they hear in the next frame; then all listeners are dropped. Main
/// thread only.
class IDownloader {
public:
    using Listener = Action<IDownloader&>;
    using ErrorListener = Action<IDownloader&, DownloaderError>;

    virtual ~IDownloader() = default;

    virtual const std::string& AssetName() const = 0;
    virtual const std::string& Url() const = 0;
    virtual const std::string& SavePath() const = 0;
    /// Turns true after the complete listeners have run.
    virtual bool IsComplete() const = 0;
    virtual bool IsStop() const = 0;
    /// With the bytes of earlier attempts.
    virtual std::int64_t NowLength() const = 0;
    virtual std::int64_t TotalLength() const = 0;
    virtual float Progress() const = 0;
    virtual std::int64_t ErrorCode() const = 0;
    virtual const std::string& downloadSpeed() const = 0;

    virtual const Event<IDownloader&>& OnDownloadStart() const = 0;
    virtual const Event<IDownloader&>& OnDownloading() const = 0;
    virtual const Event<IDownloader&>& OnDownloadComplete() const = 0;
    virtual const Event<IDownloader&>& OnDownloadStop() const = 0;
    virtual const Event<IDownloader&, DownloaderError>& OnDownloadError() const = 0;

    virtual IDownloader& AddStartListener(const Listener& callback) = 0;
    virtual IDownloader& AddDownloadingListener(const Listener& callback) = 0;
    virtual IDownloader& AddCompleteListener(const Listener& callback) = 0;
    virtual IDownloader& AddStopListener(const Listener& callback) = 0;
    virtual IDownloader& AddErrorListener(const ErrorListener& callback) = 0;

    virtual void Start() = 0;
    virtual void Stop() = 0;
    virtual void Dispose() = 0;
};

/// The state and listeners of a download, around a routine that a derived class supplies.
/// One that is shared keeps itself alive while it runs; any other ends with its object, which a
/// listener must not destroy.
class DownloaderBase : public IDownloader,
                       public Tracked,
                       public std::enable_shared_from_this<DownloaderBase> {
public:
    /// Creates the target's folder.
    explicit DownloaderBase(DownloadInfo info);
    DownloaderBase(const DownloaderBase&) = delete;
    DownloaderBase& operator=(const DownloaderBase&) = delete;

    const std::string& AssetName() const override { return info_.resName; }
    const std::string& Url() const override { return info_.url; }
    const std::string& SavePath() const override { return info_.savePath; }
    bool IsComplete() const override { return isComplete_; }
    bool IsStop() const override { return isStop_; }
    std::int64_t NowLength() const override { return nowLength_; }
    /// Always 0, as is the error code.
    std::int64_t TotalLength() const override { return 0; }
    float Progress() const override { return progress_; }
    std::int64_t ErrorCode() const override { return 0; }
    const std::string& downloadSpeed() const override { return downloadSpeed_; }

    const Event<IDownloader&>& OnDownloadStart() const override { return onStart_; }
    const Event<IDownloader&>& OnDownloading() const override { return onDownloading_; }
    const Event<IDownloader&>& OnDownloadComplete() const override { return onComplete_; }
    const Event<IDownloader&>& OnDownloadStop() const override { return onStop_; }
    const Event<IDownloader&, DownloaderError>& OnDownloadError() const override {
        return onError_;
    }

    IDownloader& AddStartListener(const Listener& callback) override;
    IDownloader& AddDownloadingListener(const Listener& callback) override;
    IDownloader& AddCompleteListener(const Listener& callback) override;
    IDownloader& AddStopListener(const Listener& callback) override;
    IDownloader& AddErrorListener(const ErrorListener& callback) override;

    /// Raises an InvalidOperationError the second time: a new attempt needs a new downloader.
    void Start() override;
    /// Does nothing the second time. Safe from a listener.
    void Stop() override;
    void Dispose() override;

protected:
    virtual Routine DownloadCoroutine() { co_yield nextFrame; }

    /// An error of a listener is logged, so that the download still comes to its end.
    void Tell(const auto& listeners, const auto&... details) {
        Log::Guarded("A download's listener", [&] { listeners(*this, details...); });
    }

    bool isComplete_ = false;
    std::int64_t nowLength_ = 0;
    float progress_ = 0;
    std::string downloadSpeed_;

private:
    DownloadInfo info_;
    bool isStarted_ = false;
    bool isStop_ = false;
    Event<IDownloader&> onStart_;
    Event<IDownloader&> onDownloading_;
    Event<IDownloader&> onComplete_;
    Event<IDownloader&> onStop_;
    Event<IDownloader&, DownloaderError> onError_;
    Core::CoroutineModel routine_;
};

}  // namespace Orvane::NetKit
