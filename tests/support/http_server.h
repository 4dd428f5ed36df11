#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "orvane/engine/web/web_response.h"

namespace Orvane::Testing {

/// A request as the server saw it.
struct HttpCall {
    std::string method;
    /// Decoded, and without the query.
    std::string path;
    /// Path and query as they were sent.
    std::string target;
    WebHeaders headers;
    std::string body;

    std::optional<std::string> header(std::string_view name) const {
        return FindHeader(headers, name);
    }
};

/// An answer, and the ways in which it misbehaves. Counts are of the bytes that this answer sends.
struct HttpReply {
    int status = 200;
    std::string body;
    WebHeaders headers;

    /// Otherwise a 200 to a request for "bytes=N-" becomes a 206 with the rest, or a 416, unless
    /// If-Range names neither its ETag nor its Last-Modified.
    bool ignoresRange = false;
    /// Grants the range whatever If-Range says.
    bool ignoresIfRange = false;
    /// Sends the body in chunks, with no length ahead of it.
    bool hidesLength = false;
    /// Announced in place of the true length.
    std::optional<std::size_t> claimedLength;
    /// Goes silent here until the server is resumed or stopped.
    std::optional<std::size_t> stallAfter;
    /// Closes the connection here.
    std::optional<std::size_t> cutAfter;
};

/// A real HTTP server on a free loopback port. Handlers run on its threads, several at a time;
/// they may be set and replaced while it runs. What nothing serves is a 404.
class HttpServer {
public:
    using Handler = std::function<HttpReply(const HttpCall&)>;
    using Tamperer = std::function<void(const HttpCall&, HttpReply&)>;

    HttpServer();
    ~HttpServer();

    int port() const;
    /// `path` begins with a slash, or is empty.
    std::string url(std::string_view path = {}) const;

    /// Answers every method at exactly this path.
    void On(const std::string& path, Handler handler);
    void On(const std::string& path, HttpReply reply);
    /// Serves the files under `folder` at the paths that have no handler.
    void ServeFolder(std::string folder);
    /// May change every reply before it is sent; null ends that.
    void Tamper(Tamperer tamperer);

    /// Blocks until that many replies have stalled since the start.
    void WaitForStalls(int count = 1);
    /// Lets the replies that are stalled now go on.
    void Resume();
    /// From here on connections are refused.
    void Stop();

    /// Every request so far, in the order of arrival.
    std::vector<HttpCall> calls() const;
    void ForgetCalls();

private:
    class Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace Orvane::Testing
