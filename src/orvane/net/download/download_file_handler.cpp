#include "orvane/net/download/download_file_handler.h"

#include <filesystem>

#include <fcntl.h>

#include "orvane/base/io/files.h"
#include "orvane/base/text/strings.h"
#include "orvane/core/logging/log_util.h"
#include "orvane/engine/routines/workers.h"

namespace Orvane::NetKit {
namespace {

/// The disk is set to work after every so many bytes, so that little is left for the final sync.
constexpr std::int64_t writeBackStep = 8 << 20;

/// What If-Range can carry: a strong ETag, else the date of the last change.
std::optional<std::string> ValidatorOf(const WebHead& head) {
    if (auto tag = FindHeader(head.headers, "ETag"); tag && tag->starts_with('"')) return tag;
    return FindHeader(head.headers, "Last-Modified");
}

/// A value sent as it is: one line, not empty.
bool IsHeaderValue(std::string_view value) {
    return !Strings::Trim(value).empty() &&
           value.find_first_of(std::string_view("\r\n\0", 3)) == std::string_view::npos;
}

}  // namespace

DownloadFileHandler::DownloadFileHandler(std::string savePath)
    : savePath_(std::move(savePath)),
      pathName_(Format("{0}{1}", savePath_, tempFilePostifix)),
      validatorPath_(pathName_ + std::string(validatorPostfix)) {
    std::error_code missing;
    const auto size = std::filesystem::file_size(pathName_, missing);
    if (missing) return;
    nowLength_ = static_cast<std::int64_t>(size);
    if (nowLength_ > 0) ReadValidator();
}

void DownloadFileHandler::ReadValidator() {
    // One that cannot be read, or that no request could carry (empty, damaged, or in another
    // build's form), leaves the part's version unknown: the file starts afresh, rather than
    // failing at every attempt.
    try {
        resumeValidator_ = Files::ReadIfExists(validatorPath_);
        if (!resumeValidator_ || IsHeaderValue(*resumeValidator_)) return;
    } catch (const IoError&) {
        // A folder in its place, say: as unknown as a damaged one.
    }
    resumeValidator_.reset();
    nowLength_ = 0;
}

std::string DownloadFileHandler::fileName() const {
    const auto name = savePath_.substr(savePath_.rfind('/') + 1);
    return name.substr(0, name.rfind('.'));
}

float DownloadFileHandler::DownloadProgress() const {
    if (isComplete_) return 1;
    const auto total = totalLength_.load();
    return total > 0 ? static_cast<float>(static_cast<double>(nowLength_) / total) : 0;
}

std::string DownloadFileHandler::DownloadSpeed() const {
    const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - start_;
    const double speed = elapsed.count() > 0 ? bytesReceived_ / 1024.0 / elapsed.count() : 0;
    return Format("{0:0.00} kb/s", speed);
}

void DownloadFileHandler::Open(int flags) {
    file_ = std::make_shared<Descriptor>(
        Descriptor::Open(pathName_, O_WRONLY | O_CREAT | O_APPEND | flags));
}

void DownloadFileHandler::Restart() {
    // Emptied first: an empty file is safe with any validator, a full one only with its own.
    Open(O_TRUNC);
    std::error_code ignored;
    std::filesystem::remove(validatorPath_, ignored);
    nowLength_ = 0;
    totalLength_ = unknown;
}

void DownloadFileHandler::Begin(const WebHead& head) {
    if (head.offset == 0) {
        Restart();
        KeepVersion(head);
    } else {
        CheckVersion(head);
    }
    if (head.offset != nowLength_) {
        const auto asked = NowLength();
        Restart();
        throw IoError(Format("The server resumed at byte {0}, not at {1}", head.offset, asked));
    }
    if (head.totalLength) {
        ReceiveContentLength(*head.totalLength - head.offset);
    } else if (head.contentLength) {
        ReceiveContentLength(*head.contentLength);
    }
}

void DownloadFileHandler::CheckVersion(const WebHead& head) {
    // A server that ignores If-Range may still say which version its part is of.
    const auto validator = ValidatorOf(head);
    if (!resumeValidator_ || !validator || validator == resumeValidator_) return;
    Restart();
    throw IoError(Format("The server sent a part of another version of {0}", savePath_));
}

void DownloadFileHandler::KeepVersion(const WebHead& head) {
    if (const auto validator = ValidatorOf(head)) Files::Replace(validatorPath_, *validator);
}

void DownloadFileHandler::Write(std::string_view block) {
    if (!ReceiveData(block)) throw IoError(savePath_ + " takes no more data");
}

void DownloadFileHandler::ReceiveContentLength(std::int64_t contentLength) {
    totalLength_ = nowLength_ + contentLength;
}

bool DownloadFileHandler::ReceiveData(std::string_view data) {
    if (!isDown) return false;
    if (!file_) Open();
    file_->Write(data);
    bytesReceived_ += std::ssize(data);
    const auto before = nowLength_.fetch_add(std::ssize(data));
    if (before / writeBackStep != nowLength_ / writeBackStep) {
        Workers::Post(
            [file = file_] { ::sync_file_range(file->number(), 0, 0, SYNC_FILE_RANGE_WRITE); });
    }
    return true;
}

void DownloadFileHandler::CompleteContent() {
    if (totalLength_ != unknown && nowLength_ != totalLength_) {
        throw IoError(
            Format("{0} has {1} of its {2} bytes", pathName_, NowLength(), totalLength_.load()));
    }
    if (file_) file_->Sync();  // Outside the lock, for which a seal waits.
    std::scoped_lock lock(moveMutex_);
    // Once sealed, the temporary file may be another download's.
    if (!isDown) throw CancelledError(Format("The download of {0} was stopped", savePath_));
    if (nowLength_ == 0) Restart();  // An empty file has had no block to create it.
    MoveFile();
    bytesReceived_ = 0;
    isComplete_ = true;
}

bool DownloadFileHandler::Seal() {
    std::scoped_lock lock(moveMutex_);
    isDown = false;
    return isComplete_;
}

void DownloadFileHandler::MoveFile() {
    file_.reset();
    try {
        Files::Commit(pathName_, savePath_);
        std::error_code ignored;
        std::filesystem::remove(validatorPath_, ignored);
    } catch (const IoError& error) {
        Core::LogUtil::LogErrorFormat("DownloadFileHandler", "move file exception: {0}",
                                      error.what());
        throw;
    }
}

Routine DownloadFileHandler::MoveFileCoroutine() {
    co_yield nextFrame;
    MoveFile();
}

}  // namespace Orvane::NetKit
