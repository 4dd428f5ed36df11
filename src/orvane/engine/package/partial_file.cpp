#include "orvane/engine/package/partial_file.h"

#include <array>

#include <fcntl.h>
#include <unistd.h>

#include "orvane/base/crypto/encoding.h"
#include "orvane/base/text/format.h"
#include "orvane/engine/web/web.h"

namespace Orvane {
namespace {

constexpr int rangeNotSatisfiable = 416;
constexpr std::int64_t blockSize = 64 * 1024;
/// A file that is still arriving is handed to the disk in pieces of this size, so that little is
/// left to wait for at its end.
constexpr std::int64_t flushSize = 4 * 1024 * 1024;

}  // namespace

PartialFile::PartialFile(const std::filesystem::path& path, std::int64_t size)
    : file_(Descriptor::Open(path, O_RDWR | O_CREAT | O_APPEND)),
      name_(path.stem()),
      size_(size),
      length_(::lseek(file_.number(), 0, SEEK_END)) {
    if (length_ > size_) Empty();
}

void PartialFile::Complete(WebRequest request, const std::string& hash, std::stop_token stop,
                           const Progress& progress) {
    if (length_ < size_) {
        if (length_ > 0) request.rangeStart = length_;
        request.sink = shared_from_this();
        const auto transfer = Web::Send(std::move(request));
        const std::stop_callback cancel(stop, [&] { transfer->Cancel(); });
        const auto response = FollowTransfer(progress);
        if (response.outcome == WebOutcome::Rejected || response.status == rangeNotSatisfiable) {
            Empty();
        }
        if (!response.isSuccess()) throw WebError(Format("{0}: {1}", name_, response.error));
    }
    HashUpTo(length_);
    if (Hex::Encode(digest_.Finish()) != hash) {
        Empty();
        throw CryptoError(name_ + " does not have the hash that the manifest gives");
    }
}

void PartialFile::Begin(const WebHead& head) {
    std::scoped_lock lock(mutex_);
    if (head.offset == 0 && length_ > 0) Empty();
    if (head.offset != length_) throw RangeError("The server sent another part than was asked for");
    hasBegun_ = true;
}

void PartialFile::Write(std::string_view block) {
    if (std::ssize(block) > size_ - length_) {
        throw RangeError(Format("The file is longer than the {0} bytes announced", size_));
    }
    file_.Write(block);
    std::scoped_lock lock(mutex_);
    length_ += std::ssize(block);
    // The last block is followed by End, and one wake-up serves both.
    if (length_ < size_) changed_.notify_one();
}

void PartialFile::End(const WebResponse& response) {
    std::scoped_lock lock(mutex_);
    response_ = response;
    changed_.notify_one();
}

WebResponse PartialFile::FollowTransfer(const Progress& progress) {
    for (std::int64_t flushed = 0;;) {
        std::unique_lock lock(mutex_);
        changed_.wait(lock, [&] { return response_ || (hasBegun_ && length_ > hashed_); });
        if (response_) return *response_;
        const auto length = length_;
        lock.unlock();

        if (length - flushed >= flushSize) {
            ::sync_file_range(file_.number(), flushed, length - flushed, SYNC_FILE_RANGE_WRITE);
            flushed = length;
        }
        HashUpTo(std::min(length, hashed_ + flushSize));
        progress(hashed_);
    }
}

void PartialFile::HashUpTo(std::int64_t length) {
    std::array<char, blockSize> block;
    while (hashed_ < length) {
        const auto count =
            ::pread(file_.number(), block.data(), std::min(blockSize, length - hashed_), hashed_);
        if (count <= 0) RaiseSystemError("read", name_);
        digest_.Add(std::string_view(block.data(), count));
        hashed_ += count;
    }
}

void PartialFile::Empty() {
    if (::ftruncate(file_.number(), 0) != 0) RaiseSystemError("empty", name_);
    length_ = 0;
}

}  // namespace Orvane
