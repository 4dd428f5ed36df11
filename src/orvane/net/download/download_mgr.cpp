#include "orvane/net/download/download_mgr.h"

#include "orvane/base/containers/ordered_map.h"
#include "orvane/base/lifetime/immortal.h"

namespace Orvane::NetKit::DownloadMgr {
namespace {

struct Records : TextMap<std::shared_ptr<Downloader>> {};

Routine Run(std::shared_ptr<IResDownloader> downloader) {
    downloader->StartDownload();
    while (!downloader->IsComplete() && !downloader->IsStop()) co_yield nextFrame;
}

}  // namespace

bool IsRecorded(std::string_view resName) {
    return Immortal<Records>().contains(resName);
}

void AddResRecord(std::string resName, std::shared_ptr<Downloader> downloader) {
    Immortal<Records>().try_emplace(std::move(resName), std::move(downloader));
}

void RemoveResRecord(const std::string& resName) {
    Immortal<Records>().erase(resName);
}

void Add2DownloadList(std::shared_ptr<IResDownloader> downloader) {
    if (!downloader) throw ArgumentError("A download cannot be null");
    Core::CoroutineMgr::CreatCoroutine(Run(std::move(downloader)));
}

}  // namespace Orvane::NetKit::DownloadMgr
