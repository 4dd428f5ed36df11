#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "orvane/core/json/json_util.h"
#include "orvane/engine/routines/task.h"
#include "orvane/engine/web/web_response.h"

/// The framework's HTTP client. The status is never checked: the body of any answer is the result.
///
/// A form that "refuses when offline" asks Net::NetManager first, and without a network sends the
/// event OvEventID::NetException in place of the request. The task forms are for the main thread;
/// the others may be used on any, once that manager exists.
namespace Orvane::HttpHelper {

struct Options {
    /// A POST sends it as "Content-Type"; a GET as "ContentType", without the hyphen.
    std::optional<std::string> contentType = "application/json";
    /// Seconds for the whole request, at least 1.
    int timeOut = 10;
    WebHeaders headers;
};

using Bytes = std::span<const std::byte>;
/// Runs on the main thread, with true and the answer or with false and the error's text.
using Callback = Action<bool, std::string>;

namespace Detail {

/// True, and announced, when there is no network.
bool RefuseIfOffline();

template <class T>
Task<T> Parsed(Task<std::string> answer) {
    co_return Core::JsonUtil::ToObject<T>(co_await answer);
}

}  // namespace Detail

// The blocking forms. A failure raises an error.

/// Refuses when offline, with the empty text.
std::string Get(const std::string& url, const Options& options = {});
std::string Post(const std::string& url, std::string_view postData, const Options& options = {});

/// Refuses when offline, with T's default.
template <class T>
T Get(const std::string& url, const Options& options = {}) {
    return Detail::RefuseIfOffline() ? T() : Core::JsonUtil::ToObject<T>(Get(url, options));
}

/// Refuses when offline, with T's default.
template <class T>
T Post(const std::string& url, std::string_view postData, const Options& options = {}) {
    if (Detail::RefuseIfOffline()) return T();
    return Core::JsonUtil::ToObject<T>(Post(url, postData, options));
}

// The task forms.

/// Refuses when offline. That and a failure, which is logged as a warning, give the empty text.
Task<std::string> GetAsync(std::string url, Options options = {});
/// A failure is logged as a warning, and gives the empty text.
Task<std::string> PostAsync(std::string url, std::string postData, Options options = {});
/// A failure fails the task.
Task<std::string> PostAsync(const std::string& url, Bytes postData, const Options& options = {});

template <class T>
Task<T> GetAsync(std::string url, Options options = {}) {
    return Detail::Parsed<T>(GetAsync(std::move(url), std::move(options)));
}

template <class T>
Task<T> PostAsync(std::string url, std::string postData, Options options = {}) {
    return Detail::Parsed<T>(PostAsync(std::move(url), std::move(postData), std::move(options)));
}

// The callback forms.

void GetAsync(const std::string& url, Callback callback, const Options& options = {});
/// Refuses when offline, and then never calls back. The one form that unpacks a gzip answer.
void PostAsync(const std::string& url, std::string_view postData, Callback callback,
               const Options& options = {});
void PostAsync(const std::string& url, Bytes postData, Callback callback,
               const Options& options = {});

/// Unpacks the gzip stream that begins at byte `start`. Raises a FormatError or a RangeError.
std::string DecompressGZip(Bytes data, std::size_t start = 0);
/// The stream begins at the text's third byte.
std::string DecompressGZip(std::string_view text);

}  // namespace Orvane::HttpHelper
