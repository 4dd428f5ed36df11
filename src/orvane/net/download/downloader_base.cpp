#include "orvane/net/download/downloader_base.h"

#include <filesystem>

#include "orvane/base/io/files.h"
#include "orvane/base/lifetime/on_scope_exit.h"
#include "orvane/engine/routines/main_thread.h"

namespace Orvane::NetKit {
namespace {

Routine RunHolding(Routine routine, std::shared_ptr<DownloaderBase> owner,
                   DownloaderBase* downloader) {
    // A routine that is killed from outside, as by KillAllCoroutines, still ends in a stop: in the
    // next frame, since its end may come inside the scheduler.
    const OnScopeExit ended([downloader, life = downloader->lifeToken()] {
        MainThread::Post([downloader, life] {
            if (life.isAlive() && !downloader->IsStop()) downloader->Stop();
        });
    });
    co_yield std::move(routine);
}

}  // namespace

DownloaderBase::DownloaderBase(DownloadInfo info) : info_(std::move(info)) {
    Files::CreateFolder(std::filesystem::path(info_.savePath).parent_path());
}

IDownloader& DownloaderBase::AddStartListener(const Listener& callback) {
    onStart_.Add(callback);
    return *this;
}

IDownloader& DownloaderBase::AddDownloadingListener(const Listener& callback) {
    onDownloading_.Add(callback);
    return *this;
}

IDownloader& DownloaderBase::AddCompleteListener(const Listener& callback) {
    onComplete_.Add(callback);
    return *this;
}

IDownloader& DownloaderBase::AddStopListener(const Listener& callback) {
    onStop_.Add(callback);
    return *this;
}

IDownloader& DownloaderBase::AddErrorListener(const ErrorListener& callback) {
    onError_.Add(callback);
    return *this;
}

void DownloaderBase::Start() {
    if (std::exchange(isStarted_, true)) {
        throw InvalidOperationError(Format("The download of {0} was started before", AssetName()));
    }
    const auto self = weak_from_this().lock();
    Tell(onStart_);
    if (isStop_) return;
    routine_ = Core::CoroutineMgr::CreatCoroutine(RunHolding(DownloadCoroutine(), self, this));
}

void DownloaderBase::Stop() {
    if (std::exchange(isStop_, true)) return;
    const auto self = weak_from_this().lock();
    routine_.Kill();
    Tell(onStop_);
    Dispose();
}

void DownloaderBase::Dispose() {
    onStart_.Clear();
    onDownloading_.Clear();
    onComplete_.Clear();
    onStop_.Clear();
    onError_.Clear();
}

}  // namespace Orvane::NetKit
