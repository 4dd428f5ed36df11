#pragma once

#include <atomic>
#include <chrono>
#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>

#include "orvane/base/io/descriptor.h"
#include "orvane/engine/routines/routine.h"
#include "orvane/engine/web/web_request.h"

namespace Orvane::NetKit {

/// Collects a download in a temporary file beside its target, after what earlier attempts left
/// there. One thread at a time feeds it; any may read its progress. A failure raises an IoError.
class DownloadFileHandler : public WebSink,
                            public std::enable_shared_from_this<DownloadFileHandler> {
public:
    static constexpr std::string_view tempFilePostifix = ".temp";
    /// Beside the temporary file.
    static constexpr std::string_view validatorPostfix = ".validator";

    explicit DownloadFileHandler(std::string savePath);

    const std::string& savePath() const { return savePath_; }
    /// The temporary file.
    const std::string& pathName() const { return pathName_; }
    /// The target's name, without its folder and extension.
    std::string fileName() const;

    /// Bytes in the temporary file.
    std::int64_t NowLength() const { return nowLength_; }
    /// What identified the server's file when the temporary file was begun: its ETag, else its
    /// Last-Modified. Sent as If-Range, a server answers for another version with all of it.
    const std::optional<std::string>& resumeValidator() const { return resumeValidator_; }
    /// 0 while the full size is unknown.
    float DownloadProgress() const;
    /// Of this attempt, as "12.50 kb/s".
    std::string DownloadSpeed() const;
    /// True once the whole file is in place.
    bool IsComplete() const { return isComplete_; }

    /// The length of what is still to come.
    void ReceiveContentLength(std::int64_t contentLength);
    /// Appends a block; false when it is refused because `isDown` is off.
    bool ReceiveData(std::string_view data);
    /// Checks the length, and moves the file into place unless Seal came first, which raises a
    /// CancelledError. Waits for the disk.
    void CompleteContent();
    /// From here on the handler takes no data and moves nothing; true when the file is in place
    /// already. Waits at most for a move that is under way.
    bool Seal();

    /// Empties the temporary file, and forgets the version that it held.
    void Restart();

    /// Replaces the target in one step, so that a failure, which is also logged, leaves the old
    /// one.
    void MoveFile();
    Routine MoveFileCoroutine();

    void Begin(const WebHead& head) override;
    void Write(std::string_view block) override;
    void End(const WebResponse& response) override { file_.reset(); }

    std::atomic<bool> isDown = true;

private:
    static constexpr std::int64_t unknown = -1;

    void Open(int flags = 0);
    void ReadValidator();
    /// Raises an IoError, once the file is emptied, for a part of another version.
    void CheckVersion(const WebHead& head);
    void KeepVersion(const WebHead& head);

    const std::string savePath_;
    const std::string pathName_;
    /// Beside the temporary file, for as long as that holds the start of one version.
    const std::string validatorPath_;
    std::optional<std::string> resumeValidator_;
    const std::chrono::steady_clock::time_point start_ = std::chrono::steady_clock::now();
    /// Shared with the workers that write it back to the disk.
    std::shared_ptr<Descriptor> file_;
    std::atomic<std::int64_t> nowLength_ = 0;
    std::atomic<std::int64_t> totalLength_ = unknown;
    std::atomic<std::int64_t> bytesReceived_ = 0;
    std::atomic<bool> isComplete_ = false;
    /// Between a seal and the move, so that one of them comes wholly first.
    std::mutex moveMutex_;
};

}  // namespace Orvane::NetKit
