#pragma once

#include <chrono>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "orvane/engine/web/web_response.h"

namespace Orvane {

/// Takes the body of a successful answer block by block, so that it is never in memory whole.
/// Called on the web thread, where a slow call holds up every transfer. An error that it raises
/// ends the transfer as WebOutcome::Rejected.
class WebSink {
public:
    virtual ~WebSink() = default;

    /// Before the first block, and also for an empty body. Never called for an error answer.
    virtual void Begin(const WebHead& head) {}
    virtual void Write(std::string_view block) = 0;
    /// Exactly once, however the transfer ended and before anyone else hears of it. Work that
    /// must not wait for a frame, such as sending the next request, can go on from here.
    virtual void End(const WebResponse& response) {}
};

struct WebRequest {
    /// http, https or file. Redirects are followed, to http and https only.
    std::string url;
    std::string method = "GET";
    WebHeaders headers;
    /// Sent as it is, and with no content type unless `headers` gives one.
    std::optional<std::string> body;

    /// For the whole request; zero means none.
    std::chrono::milliseconds timeout{0};
    /// The longest time in which no byte moves; zero means none.
    std::chrono::milliseconds stallTimeout{0};

    /// Asks for the resource from this byte on. The server may send all of it all the same:
    /// see WebHead::offset.
    std::optional<std::int64_t> rangeStart;
    /// A longer body ends the transfer as WebOutcome::Rejected.
    std::optional<std::int64_t> maxBodyLength;
    /// Without one, the body is collected in the response.
    std::shared_ptr<WebSink> sink;

    /// Raises an ArgumentError for what cannot be sent: a malformed address or method, a negative
    /// time-out, or a header that holds a line break.
    void Validate() const;
};

}  // namespace Orvane
