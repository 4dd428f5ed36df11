#include "orvane/net/http/http_helper.h"

#include "orvane/base/compression/gzip.h"
#include "orvane/base/text/utf8.h"
#include "orvane/core/events/event_center.h"
#include "orvane/core/logging/log_util.h"
#include "orvane/engine/routines/main_thread.h"
#include "orvane/engine/web/web.h"
#include "orvane/net/reachability/net_manager.h"

namespace Orvane::HttpHelper {
namespace {

constexpr auto tag = "HttpHelper";

/// A POST has one, and a GET none.
using Body = std::optional<std::string>;

std::string_view AsText(Bytes bytes) {
    return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
}

WebRequest MakeRequest(const std::string& url, Body body, const Options& options) {
    if (options.timeOut < 1) throw ArgumentError("The time-out must be at least 1 second");
    WebRequest request{.url = url,
                       .method = body ? "POST" : "GET",
                       .headers = options.headers,
                       .body = std::move(body),
                       .timeout = std::chrono::seconds(options.timeOut)};
    if (options.contentType) {
        request.headers.emplace_back(request.body ? "Content-Type" : "ContentType",
                                     *options.contentType);
    }
    request.Validate();
    return request;
}

std::string TextOf(const WebResponse& response) {
    if (!response.isAnswered()) throw WebError(response.error);
    return response.text();
}

std::string UnpackedTextOf(const WebResponse& response) {
    const auto encoding = FindHeader(response.headers, "Content-Encoding").value_or("identity");
    if (!response.isAnswered() || encoding == "identity") return TextOf(response);
    if (encoding != "gzip") throw FormatError(Format("The encoding \"{0}\" is unknown", encoding));
    return Utf8::Repaired(Gzip::Decompress(response.body));
}

Task<std::string> Ask(std::string url, Body body, Options options) {
    co_return TextOf(co_await Web::Fetch(MakeRequest(url, std::move(body), options)));
}

void AskAndCallBack(const std::string& url, Body body, const Options& options, Callback callback,
                    std::string (*read)(const WebResponse&) = &TextOf) {
    try {
        Web::Send(MakeRequest(url, std::move(body), options),
                  [callback, read](const WebResponse& response) {
                      std::string text;
                      try {
                          text = read(response);
                      } catch (const Error& error) {
                          return callback(false, error.what());
                      }
                      callback(true, text);
                  });
    } catch (const ArgumentError& error) {
        MainThread::Post([callback, text = std::string(error.what())] { callback(false, text); });
    }
}

void AnnounceRefusal() {
    using namespace EventKit;
    EventCenter::SendEvent(OvEventType::Common, OvEventID::NetException);
}

}  // namespace

bool Detail::RefuseIfOffline() {
    if (Net::NetManager::Instance()->isNet()) return false;
    if (MainThread::isCurrent()) {
        AnnounceRefusal();
    } else {
        MainThread::Post(&AnnounceRefusal);
    }
    return true;
}

std::string Get(const std::string& url, const Options& options) {
    if (Detail::RefuseIfOffline()) return {};
    return TextOf(Web::SendAndWait(MakeRequest(url, std::nullopt, options)));
}

std::string Post(const std::string& url, std::string_view postData, const Options& options) {
    return TextOf(Web::SendAndWait(MakeRequest(url, Body(postData), options)));
}

Task<std::string> GetAsync(std::string url, Options options) {
    if (Detail::RefuseIfOffline()) co_return "";
    try {
        co_return co_await Ask(std::move(url), std::nullopt, std::move(options));
    } catch (const Error& error) {
        Core::LogUtil::LogWarningFormat(tag, "HttpHelper--->>>GetAsync Exception :{0}",
                                        error.what());
    }
    co_return "";
}

Task<std::string> PostAsync(std::string url, std::string postData, Options options) {
    try {
        co_return co_await Ask(std::move(url), std::move(postData), std::move(options));
    } catch (const Error& error) {
        Core::LogUtil::LogWarningFormat(tag, "HttpHelper--->>>PostAsync Exception :{0}",
                                        error.what());
    }
    co_return "";
}

Task<std::string> PostAsync(const std::string& url, Bytes postData, const Options& options) {
    return Ask(url, Body(AsText(postData)), options);
}

void GetAsync(const std::string& url, Callback callback, const Options& options) {
    AskAndCallBack(url, std::nullopt, options, std::move(callback));
}

void PostAsync(const std::string& url, std::string_view postData, Callback callback,
               const Options& options) {
    if (Detail::RefuseIfOffline()) return;
    AskAndCallBack(url, Body(postData), options, std::move(callback), &UnpackedTextOf);
}

void PostAsync(const std::string& url, Bytes postData, Callback callback, const Options& options) {
    AskAndCallBack(url, Body(AsText(postData)), options, std::move(callback));
}

std::string DecompressGZip(Bytes data, std::size_t start) {
    if (start > data.size()) {
        throw RangeError(Format("A stream cannot begin at byte {0} of {1}", start, data.size()));
    }
    return Gzip::Decompress(AsText(data.subspan(start)));
}

std::string DecompressGZip(std::string_view text) {
    return Utf8::Repaired(DecompressGZip(std::as_bytes(std::span(text)), 2));
}

}  // namespace Orvane::HttpHelper
