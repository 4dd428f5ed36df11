/*
 * Carries one web request through a libcurl easy handle, up to the delivered response. Start
 * configures the handle and adds it to the multi handle, after which libcurl calls back with
 * header lines and body blocks. The head is read at the first block, and the blocks go to the sink
 * or into the response's body. Finish chooses the outcome, while EndIfOver can end the transfer
 * earlier. Either way End detaches the handle, ends the sink and delivers the response.
 */
#include "orvane/engine/web/curl_transfer.h"

#include <re2/re2.h>

#include "orvane/base/text/format.h"
#include "orvane/base/text/strings.h"
#include "orvane/engine/host/log.h"
#include "orvane/engine/web/url.h"

namespace Orvane::Detail {
namespace {

constexpr long maxRedirects = 16;
constexpr long sinkBlockSize = 200 * 1024;
constexpr int partialContent = 206;

// "bytes 500-1199/1200" gives an offset of 500 and a total of 1200. A total of "*" leaves
// totalLength unset.
void ReadContentRange(WebHead& head) {
    static constexpr re2::LazyRE2 granted = {R"((?i)^bytes (\d+)-\d+/)"};
    static constexpr re2::LazyRE2 total = {R"(/(\d+)$)"};

    const auto range = FindHeader(head.headers, "Content-Range").value_or("");
    if (head.status == partialContent && !RE2::PartialMatch(range, *granted, &head.offset)) {
        throw FormatError("The server sent a part without saying which");
    }
    if (std::int64_t length = 0; RE2::PartialMatch(range, *total, &length)) {
        head.totalLength = length;
    }
}

}  // namespace

CurlTransfer::CurlTransfer(WebRequest request, std::shared_ptr<WebTransfer> shared, Deliver deliver)
    : request_(std::move(request)), shared_(std::move(shared)), deliver_(std::move(deliver)) {}

// No exception may pass through libcurl's C code, so its text is kept in rejection_ and the
// returned error makes libcurl abort. Finish then reports that text.
template <void (CurlTransfer::*take)(std::string_view)>
std::size_t CurlTransfer::Receive(char* data, std::size_t, std::size_t size, void* self) {
    auto& transfer = *static_cast<CurlTransfer*>(self);
    try {
        (transfer.*take)({data, size});
        transfer.lastActivity_ = Clock::now();
        return size;
    } catch (...) {
        transfer.rejection_ = MessageOf(std::current_exception());
        return CURL_WRITEFUNC_ERROR;
    }
}

int CurlTransfer::NoteUpload(void* self, curl_off_t, curl_off_t, curl_off_t, curl_off_t sent) {
    auto& transfer = *static_cast<CurlTransfer*>(self);
    // libcurl also calls this while nothing moves, so only a changed count is activity. Otherwise
    // a stuck upload would never reach the stall limit.
    if (std::exchange(transfer.sent_, sent) != sent) transfer.lastActivity_ = Clock::now();
    return 0;
}

bool CurlTransfer::Start(CURLM* multi) {
    lastActivity_ = Clock::now();
    // A request cancelled before its start never reaches libcurl.
    if (EndIfOver(lastActivity_)) return false;
    try {
        request_.Validate();
        Configure();
        if (const auto code = curl_multi_add_handle(multi, easy()); code != CURLM_OK) {
            throw WebError(curl_multi_strerror(code));
        }
        // Set only once the handle is added, as End removes the handle from whatever multi_ names.
        multi_ = multi;
        return true;
    } catch (...) {
        Fail(WebOutcome::Rejected, MessageOf(std::current_exception()));
        return false;
    }
}

void CurlTransfer::Configure() {
    easy_.reset(curl_easy_init());
    const auto set = [this](CURLoption option, auto value) {
        if (const auto code = curl_easy_setopt(easy(), option, value); code != CURLE_OK) {
            throw WebError(curl_easy_strerror(code));
        }
    };

    set(CURLOPT_URL, Url::Normalize(request_.url).c_str());
    set(CURLOPT_FOLLOWLOCATION, 1L);
    set(CURLOPT_MAXREDIRS, maxRedirects);
    set(CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    set(CURLOPT_NOSIGNAL, 1L);
    set(CURLOPT_TIMEOUT_MS, static_cast<long>(request_.timeout.count()));
    set(CURLOPT_ERRORBUFFER, errorText_);

    const bool hasBody = request_.body || request_.method == "POST";
    if (hasBody) {
        // libcurl does not copy the body given as POSTFIELDS, so it has to stay unchanged in
        // request_ until the transfer ends.
        if (!request_.body) request_.body.emplace();
        set(CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request_.body->size()));
        set(CURLOPT_POSTFIELDS, request_.body->data());
        set(CURLOPT_XFERINFOFUNCTION, &NoteUpload);
        set(CURLOPT_XFERINFODATA, this);
        set(CURLOPT_NOPROGRESS, 0L);
    }
    // With POSTFIELDS libcurl sends a POST and otherwise a GET, so only another method, such as
    // PUT or DELETE, is named. HEAD needs NOBODY, or libcurl would wait for a body that never
    // comes.
    if (request_.method == "HEAD") {
        set(CURLOPT_NOBODY, 1L);
    } else if (request_.method != (hasBody ? "POST" : "GET")) {
        set(CURLOPT_CUSTOMREQUEST, request_.method.c_str());
    }
    // libcurl keeps only a pointer to this list, so headers_ must own it for as long as the
    // transfer runs.
    SetHeaders();
    set(CURLOPT_HTTPHEADER, headers_.get());

    set(CURLOPT_HEADERFUNCTION, &Receive<&CurlTransfer::TakeHeaderLine>);
    set(CURLOPT_HEADERDATA, this);
    set(CURLOPT_WRITEFUNCTION, &Receive<&CurlTransfer::TakeBlock>);
    set(CURLOPT_WRITEDATA, this);
    if (request_.sink) set(CURLOPT_BUFFERSIZE, sinkBlockSize);
}

void CurlTransfer::SetHeaders() {
    const auto add = [this](const std::string& line) {
        headers_.reset(curl_slist_append(headers_.release(), line.c_str()));
    };
    // To libcurl, "Name;" is a header without a value and "Name:" drops one of its own.
    for (const auto& [name, value] : request_.headers) {
        add(Strings::Trim(value).empty() ? name + ";" : name + ": " + value);
    }
    // Unless the caller sets them, this drops the form type that libcurl gives a POST, and the
    // "Expect: 100-continue" with which it may hold back a body.
    for (const std::string name : {"Content-Type", "Expect"}) {
        if (!FindHeader(request_.headers, name)) add(name + ":");
    }
    if (request_.rangeStart) add(Format("Range: bytes={0}-", *request_.rangeStart));
}

void CurlTransfer::TakeHeaderLine(std::string_view line) {
    if (line.starts_with("HTTP/")) {
        response_.headers.clear();  // They were those of a redirect.
    } else if (const auto colon = line.find(':'); colon != std::string_view::npos) {
        // Split at the first colon, so a value keeps its own. The blank line that ends the headers
        // has none and is passed over.
        response_.headers.emplace_back(line.substr(0, colon),
                                       Strings::Trim(line.substr(colon + 1)));
    }
}

// Waits for the first block, by which time redirects are followed and the headers are those of the
// final answer.
void CurlTransfer::ReadHead() {
    if (std::exchange(hasHead_, true)) return;

    long status = 0;
    curl_off_t length = -1;
    curl_easy_getinfo(easy(), CURLINFO_RESPONSE_CODE, &status);
    curl_easy_getinfo(easy(), CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &length);
    response_.status = status == 0 ? 200 : static_cast<int>(status);  // A file has no status.
    // libcurl tells -1 for an unknown length. That goes into expected_ as it is, while
    // contentLength stays unset.
    shared_->expected_ = length;
    if (length >= 0) response_.contentLength = length;

    // The length of a 206 is that of the part, and the length of an error that of its error text.
    // For both, the total can only come from Content-Range.
    if (response_.status == partialContent || !hasSuccessStatus()) {
        ReadContentRange(response_);
    } else if (length >= 0) {
        response_.totalLength = length;
    }
    if (request_.sink && hasSuccessStatus()) request_.sink->Begin(response_);
}

void CurlTransfer::TakeBlock(std::string_view block) {
    std::scoped_lock lock(shared_->sinkMutex_);
    if (shared_->isCancelled_) throw CancelledError("Cancelled");
    ReadHead();
    // Finish passes an empty block just to have the head read. The body of an error is kept out of
    // the sink, which had no Begin for it, but is collected when there is no sink.
    if (block.empty() || (request_.sink && !hasSuccessStatus())) return;

    // Checked before anything is stored: with a limit of 1000 and 900 received, a block of 100
    // still fits, while one of 200 is refused whole.
    const auto received = shared_->received_ + std::ssize(block);
    if (request_.maxBodyLength && received > *request_.maxBodyLength) {
        throw RangeError(Format("The answer is longer than {0} bytes", *request_.maxBodyLength));
    }
    if (request_.sink) {
        request_.sink->Write(block);
    } else {
        response_.body += block;
    }
    shared_->received_ = received;
}

// A stall limit of 0 means none. Once this returns true the response is delivered, so Finish must
// not follow.
bool CurlTransfer::EndIfOver(Clock::time_point now) {
    const auto limit = request_.stallTimeout;
    if (shared_->isCancelled_) {
        Fail(WebOutcome::Cancelled, "The request was cancelled");
    } else if (limit.count() > 0 && now - lastActivity_ > limit) {
        Fail(WebOutcome::TimedOut, Format("Nothing arrived for {0} ms", limit.count()));
    } else {
        return false;
    }
    return true;
}

void CurlTransfer::Finish(CURLcode result) {
    // An answer without a body, as to HEAD, brings no block, so the head is read here. Going
    // through Receive turns an error into a rejection_, which is checked below.
    if (result == CURLE_OK && !hasHead_) Receive<&CurlTransfer::TakeBlock>(nullptr, 1, 0, this);

    // Cancelling or rejecting within a callback makes libcurl report a write error, so both are
    // checked before its result.
    if (shared_->isCancelled_) {
        Fail(WebOutcome::Cancelled, "The request was cancelled");
    } else if (rejection_) {
        Fail(WebOutcome::Rejected, *rejection_);
    } else if (result != CURLE_OK) {
        Fail(
            result == CURLE_OPERATION_TIMEDOUT ? WebOutcome::TimedOut : WebOutcome::ConnectionError,
            *errorText_ ? errorText_ : curl_easy_strerror(result));
    } else if (!hasSuccessStatus()) {
        // Unlike Fail, this keeps the body, in which the server may explain the error.
        End(WebOutcome::HttpError, Format("The server answered with status {0}", response_.status));
    } else {
        End(WebOutcome::Success, {});
    }
}

void CurlTransfer::Fail(WebOutcome outcome, std::string error) {
    response_.body.clear();
    End(outcome, std::move(error));
}

void CurlTransfer::End(WebOutcome outcome, std::string error) {
    if (multi_) curl_multi_remove_handle(multi_, easy());
    response_.outcome = outcome;
    response_.error = std::move(error);
    try {
        // The sink is ended whatever the outcome, even if it never had a Begin.
        if (const auto sink = std::move(request_.sink)) sink->End(response_);
    } catch (...) {
        // A sink that fails to end spoils a success, but an earlier failure stays the one
        // reported. The response is delivered in both cases.
        if (response_.isSuccess()) {
            response_.outcome = WebOutcome::Rejected;
            response_.error = MessageOf(std::current_exception());
        } else {
            Log::Escaped("The sink of a failed web request");
        }
    }
    deliver_(std::move(response_));
}

}  // namespace Orvane::Detail
