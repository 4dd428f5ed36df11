#pragma once

#include <memory>
#include <optional>
#include <string>

#include "orvane/engine/web/web.h"
#include "orvane/net/download/download_file_handler.h"
#include "orvane/net/download/downloader_base.h"

namespace Orvane::NetKit {

/// Fetches one file over HTTP, going on from what an earlier attempt left in the temporary file.
/// It completes only once the whole file is in place; until then an existing target stays as it is.
/// A target that another download of this process writes until its stop fails at Start, with an
/// InvalidOperationError for the error listeners; so does a target that is one of the files beside
/// another's.
class Downloader : public DownloaderBase {
public:
    using DownloaderBase::DownloaderBase;
    /// As a stop that tells nobody: a file that is not in place yet stays where it is.
    ~Downloader() override;

    /// Nothing more is written to the temporary file, or moved into place, from the moment that
    /// this begins; a file already in place completes the download first.
    void Stop() override;
    void Dispose() override;

protected:
    Routine DownloadCoroutine() override;

private:
    /// Raises an error unless the temporary file has all that the server offers.
    Routine Receive();
    Routine Request(std::optional<std::int64_t> rangeStart);
    void ReportProgress();
    /// Once only, however it comes about.
    void ReportComplete();
    void Abort();
    /// Raises for a target that is claimed already.
    void ClaimTarget();
    void ReleaseTarget();

    /// The target's full path, while this download writes it.
    std::optional<std::string> claimedTarget_;
    std::shared_ptr<DownloadFileHandler> handler_;
    std::shared_ptr<WebTransfer> transfer_;
    bool isCompleteTold_ = false;
};

}  // namespace Orvane::NetKit
