#pragma once

#include <condition_variable>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <mutex>
#include <optional>
#include <stop_token>

#include "orvane/base/crypto/digest.h"
#include "orvane/base/io/descriptor.h"
#include "orvane/engine/web/web_request.h"

namespace Orvane {

/// One attempt to complete a file of known size, from where earlier attempts left it. The web
/// thread only writes; the caller's thread follows behind it, hashing what reached the file.
class PartialFile : public WebSink, public std::enable_shared_from_this<PartialFile> {
public:
    /// Hears how much of the file there is.
    using Progress = std::function<void(std::int64_t length)>;

    PartialFile(const std::filesystem::path& path, std::int64_t size);

    /// Blocks until the file is whole and has the SHA-256 `hash`. After a WebError what arrived is
    /// kept for the next attempt; after a CryptoError it is not.
    void Complete(WebRequest request, const std::string& hash, std::stop_token stop,
                  const Progress& progress);

    const Descriptor& file() const { return file_; }

private:
    void Begin(const WebHead& head) override;
    void Write(std::string_view block) override;
    void End(const WebResponse& response) override;

    WebResponse FollowTransfer(const Progress& progress);
    void HashUpTo(std::int64_t length);
    void Empty();

    const Descriptor file_;
    const std::string name_;
    const std::int64_t size_;
    Digest digest_;
    std::int64_t hashed_ = 0;

    std::mutex mutex_;
    std::condition_variable changed_;
    std::int64_t length_ = 0;
    /// Until then the server may still decide to start over.
    bool hasBegun_ = false;
    std::optional<WebResponse> response_;
};

}  // namespace Orvane
