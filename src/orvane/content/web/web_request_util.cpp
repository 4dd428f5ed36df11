/*
 * Sends GET and POST requests through one helper, which sets the time-out and reduces the response
 * to a success flag, a text and an error. The public methods differ only in the verb, headers and
 * body they fill in.
 */
#include "orvane/content/web/web_request_util.h"

#include "orvane/engine/web/web.h"

namespace Orvane::NetKit {
namespace {

void SendRequest(WebRequest request, int timeout, WebRequestUtil::ResponseCallback callback) {
    request.timeout = std::chrono::seconds(timeout);
    Web::Send(std::move(request), [callback = std::move(callback)](const WebResponse& response) {
        // Without this choice, a server's error page would reach the callback as if it were the
        // answer.
        callback(response.isSuccess(), response.isSuccess() ? response.text() : "", response.error);
    });
}

}  // namespace

void WebRequestUtil::Get(std::string uri, int timeout, ResponseCallback callback) {
    SendRequest({std::move(uri), "GET"}, timeout, std::move(callback));
}

void WebRequestUtil::PostJson(std::string uri, std::string jsonData, int timeout,
                              ResponseCallback callback) {
    SendRequest(
        {std::move(uri), "POST", {{"Content-Type", "application/json"}}, std::move(jsonData)},
        timeout, std::move(callback));
}

void WebRequestUtil::PostBytes(std::string uri, std::string data, int timeout,
                               ResponseCallback callback) {
    // Sends no Content-Type of its own. The data may contain zero bytes, as a std::string carries
    // its length.
    SendRequest({std::move(uri), "POST", {}, std::move(data)}, timeout, std::move(callback));
}

}  // namespace Orvane::NetKit
