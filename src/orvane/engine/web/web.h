#pragma once

#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>

#include "orvane/base/lifetime/delegate.h"
#include "orvane/engine/routines/task.h"
#include "orvane/engine/web/web_request.h"
#include "orvane/engine/web/web_response.h"

namespace Orvane {

class WebTransfer;

/// Web requests. All of them share one thread and its open connections, and TLS certificates are
/// always verified. Usable from any thread. Nothing raises: a request that cannot be sent gets a
/// response that says so.
namespace Web {

/// Returns at once; `onDone` runs on the main thread in a later frame, however the request ended.
/// The request goes on when the transfer is dropped.
std::shared_ptr<WebTransfer> Send(WebRequest request, Action<WebResponse> onDone = {});

/// As Send, for a task or routine to wait for. Main thread only.
Task<WebResponse> Fetch(WebRequest request);

/// Blocks the calling thread, which needs no frame to run meanwhile. Not for use in a sink.
WebResponse SendAndWait(WebRequest request);

}  // namespace Web

namespace Detail {
class CurlTransfer;
}

/// A request under way. A routine waits for its end by yielding the pointer to it.
class WebTransfer {
public:
    /// Bytes of this answer's body so far. Any thread.
    std::int64_t receivedLength() const { return received_; }
    /// From 0 to 1; stays 0 while the body's length is unknown. Any thread.
    float progress() const;

    /// Once this returns the sink gets no further block, only its `End`. Any thread.
    void Cancel();

    /// Main thread only: turns true just before `onDone` runs.
    bool IsDone() const { return response_.has_value(); }
    /// Main thread only. Raises an InvalidOperationError until the transfer is done.
    const WebResponse& response() const;

private:
    friend Detail::CurlTransfer;
    friend std::shared_ptr<WebTransfer> Web::Send(WebRequest, Action<WebResponse>);

    std::atomic<std::int64_t> received_ = 0;
    std::atomic<std::int64_t> expected_ = 0;
    std::atomic<bool> isCancelled_ = false;
    /// Held while the sink takes the head or a block; the sink itself may cancel.
    std::recursive_mutex sinkMutex_;
    std::optional<WebResponse> response_;
};

}  // namespace Orvane
