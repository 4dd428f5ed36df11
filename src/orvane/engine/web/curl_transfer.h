// Private to the web layer.
#pragma once

#include <chrono>
#include <functional>
#include <memory>

#include <curl/curl.h>

#include "orvane/engine/web/web.h"

namespace Orvane::Detail {

/// One request as libcurl sees it. Lives on the web thread, and ends exactly once.
class CurlTransfer {
public:
    using Clock = std::chrono::steady_clock;
    using Deliver = std::function<void(WebResponse)>;

    CurlTransfer(WebRequest request, std::shared_ptr<WebTransfer> shared, Deliver deliver);
    CurlTransfer(const CurlTransfer&) = delete;
    CurlTransfer& operator=(const CurlTransfer&) = delete;

    CURL* easy() const { return easy_.get(); }

    /// False when it ended instead.
    bool Start(CURLM* multi);
    /// Ends it if it was cancelled, or if by `now` it had stalled for too long.
    bool EndIfOver(Clock::time_point now);
    void Finish(CURLcode result);
    void Fail(WebOutcome outcome, std::string error);

private:
    void Configure();
    void SetHeaders();
    void ReadHead();
    void TakeHeaderLine(std::string_view line);
    void TakeBlock(std::string_view block);
    bool hasSuccessStatus() const { return response_.status / 100 == 2; }
    void End(WebOutcome outcome, std::string error);

    /// Lets libcurl call `take`: an error is kept, and stops the transfer.
    template <void (CurlTransfer::*take)(std::string_view)>
    static std::size_t Receive(char* data, std::size_t, std::size_t size, void* self);
    static int NoteUpload(void* self, curl_off_t, curl_off_t, curl_off_t, curl_off_t sent);

    WebRequest request_;
    std::shared_ptr<WebTransfer> shared_;
    Deliver deliver_;

    WebResponse response_;
    bool hasHead_ = false;
    std::optional<std::string> rejection_;
    Clock::time_point lastActivity_;
    curl_off_t sent_ = 0;

    CURLM* multi_ = nullptr;
    char errorText_[CURL_ERROR_SIZE] = {};
    std::unique_ptr<curl_slist, decltype(&curl_slist_free_all)> headers_{nullptr,
                                                                         &curl_slist_free_all};
    std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> easy_{nullptr, &curl_easy_cleanup};
};

}  // namespace Orvane::Detail
