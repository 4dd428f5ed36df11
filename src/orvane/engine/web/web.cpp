#include "orvane/engine/web/web.h"

#include <cstdlib>
#include <future>
#include <thread>
#include <vector>

#include "orvane/base/lifetime/immortal.h"
#include "orvane/engine/host/engine.h"
#include "orvane/engine/routines/main_thread.h"
#include "orvane/engine/web/curl_transfer.h"

namespace Orvane {
namespace {

using Detail::CurlTransfer;
using Transfers = std::vector<std::unique_ptr<CurlTransfer>>;

constexpr auto endingText = "The app is ending";

/// Whether the web thread was made, and whether the engine has ended, after which none is made.
struct Life {
    std::mutex mutex;
    bool isMade = false;
    bool isEnded = false;
};

Life& TheLife() {
    return Immortal<Life>();
}

/// The one multi handle and the thread that drives it, from the first request to the end of the
/// engine or of the process.
class WebThread {
public:
    WebThread() {
        curl_global_init(CURL_GLOBAL_DEFAULT);
        multi_ = curl_multi_init();
        thread_ = std::jthread([this](const std::stop_token& stop) { Run(stop); });
        // Registered after the TLS library's own clean-up, so it runs before that.
        std::atexit([] { Immortal<WebThread>().Stop(); });
        TheLife().isMade = true;
    }

    /// Cancels every transfer, whose waiters hear that the app is ending, and joins the thread.
    /// Later requests are refused the same way. Main thread only.
    void Stop() {
        {
            std::scoped_lock lock(mutex_);
            isClosed_ = true;
        }
        if (!thread_.joinable()) return;
        thread_.request_stop();
        Wake();
        thread_.join();
    }

    void Add(std::unique_ptr<CurlTransfer> transfer) {
        std::unique_lock lock(mutex_);
        if (isClosed_) {
            lock.unlock();
            return transfer->Fail(WebOutcome::Cancelled, endingText);
        }
        arrivals_.push_back(std::move(transfer));
        lock.unlock();
        Wake();
    }

    void Wake() { curl_multi_wakeup(multi_); }
    bool isCurrent() const { return isWebThread; }

private:
    /// How often stalls are looked for; libcurl wakes earlier for its own time-outs.
    static constexpr int busyWaitMs = 100;
    static constexpr int idleWaitMs = 60'000;
    static inline thread_local bool isWebThread = false;

    void Run(const std::stop_token& stop) {
        isWebThread = true;
        while (!stop.stop_requested()) {
            Admit();
            const auto before = CurlTransfer::Clock::now();
            int unfinished = 0;
            curl_multi_perform(multi_, &unfinished);
            FinishCompleted();
            // Judged by the time before the work, so that a slow sink stalls nobody else.
            std::erase_if(running_, [&](auto& transfer) { return transfer->EndIfOver(before); });
            curl_multi_poll(multi_, nullptr, 0, running_.empty() ? idleWaitMs : busyWaitMs,
                            nullptr);
        }
        Admit();
        for (auto& transfer : std::exchange(running_, {})) {
            transfer->Fail(WebOutcome::Cancelled, endingText);
        }
    }

    void Admit() {
        Transfers arrived;
        {
            std::scoped_lock lock(mutex_);
            arrived.swap(arrivals_);
        }
        for (auto& transfer : arrived) {
            if (transfer->Start(multi_)) running_.push_back(std::move(transfer));
        }
    }

    void FinishCompleted() {
        int left = 0;
        while (const CURLMsg* message = curl_multi_info_read(multi_, &left)) {
            const auto found =
                std::ranges::find(running_, message->easy_handle, &CurlTransfer::easy);
            (*found)->Finish(message->data.result);
            running_.erase(found);
        }
    }

    CURLM* multi_;
    Transfers running_;

    std::mutex mutex_;
    Transfers arrivals_;
    bool isClosed_ = false;

    std::jthread thread_;
};

/// The web thread, made by the first request; null once the engine has ended. Any thread.
WebThread* TheThread() {
    auto& life = TheLife();
    const std::scoped_lock lock(life.mutex);
    return life.isEnded ? nullptr : &Immortal<WebThread>();
}

void End() {
    auto& life = TheLife();
    bool isMade = false;
    {
        const std::scoped_lock lock(life.mutex);
        life.isEnded = true;
        isMade = life.isMade;
    }
    // A thread made before this refuses what comes after its Stop.
    if (isMade) Immortal<WebThread>().Stop();
}

void Hand(std::unique_ptr<CurlTransfer> transfer) {
    if (auto* thread = TheThread()) return thread->Add(std::move(transfer));
    transfer->Fail(WebOutcome::Cancelled, endingText);
}

// Registered as the library loads, so that it comes before the subsystems that join threads at the
// end: theirs may be waiting for an answer, and so may the workers, which are joined after them.
[[maybe_unused]] const bool stopsAtTheEnd =
    (Engine::AddSystem(FrameStage::Shutdown, "Web", End), true);

}  // namespace

float WebTransfer::progress() const {
    const auto expected = expected_.load();
    return expected > 0 ? static_cast<float>(static_cast<double>(received_) / expected) : 0;
}

void WebTransfer::Cancel() {
    isCancelled_ = true;
    std::scoped_lock sinkIsIdle(sinkMutex_);
    if (auto* thread = TheThread()) thread->Wake();
}

const WebResponse& WebTransfer::response() const {
    if (!response_) throw InvalidOperationError("The web request is still under way");
    return *response_;
}

std::shared_ptr<WebTransfer> Web::Send(WebRequest request, Action<WebResponse> onDone) {
    auto transfer = std::make_shared<WebTransfer>();
    // The callback moves along, so that what it captured is also released on the main thread.
    auto deliver = [transfer, onDone = std::move(onDone)](WebResponse response) mutable {
        MainThread::Post(
            [transfer, onDone = std::move(onDone), response = std::move(response)]() mutable {
                onDone(transfer->response_.emplace(std::move(response)));
            });
    };
    Hand(std::make_unique<CurlTransfer>(std::move(request), transfer, std::move(deliver)));
    return transfer;
}

Task<WebResponse> Web::Fetch(WebRequest request) {
    const TaskSource<WebResponse> source;
    Send(std::move(request), [source](const WebResponse& response) { source.Complete(response); });
    return source.task();
}

WebResponse Web::SendAndWait(WebRequest request) {
    if (const auto* thread = TheThread(); thread && thread->isCurrent()) {
        throw InvalidOperationError("The web thread cannot wait for itself");
    }

    const auto result = std::make_shared<std::promise<WebResponse>>();
    auto future = result->get_future();
    Hand(std::make_unique<CurlTransfer>(
        std::move(request), std::make_shared<WebTransfer>(),
        [result](WebResponse response) { result->set_value(std::move(response)); }));
    return future.get();
}

}  // namespace Orvane
