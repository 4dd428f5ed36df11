/*
 * Answers HTTP calls on loopback from handlers or a folder, and can spoil the replies on purpose.
 * A library thread passes each request to Serve; ReplyTo notes it and builds the reply, ApplyRange
 * cuts that down, and SendBody writes the body. One mutex guards the handlers, the noted calls and
 * the stall counters, and one condition variable wakes both stalled replies and waiting tests.
 */
#include "support/http_server.h"

#include <charconv>
#include <condition_variable>
#include <filesystem>
#include <map>
#include <mutex>
#include <thread>

#include <httplib.h>

#include "orvane/base/io/files.h"
#include "orvane/base/text/format.h"

namespace Orvane::Testing {
namespace {

// A stalled reply holds its thread until it goes on, so this many stalls at once leave no thread
// for other requests.
constexpr int threadCount = 24;

HttpReply ReplyWithFile(const std::string& folder, const std::string& path) {
    // An empty folder means that none is served. Two dots anywhere in the path give a 404, so
    // "/../x" does not leave the folder.
    if (folder.empty() || path.find("..") != std::string::npos ||
        !std::filesystem::is_regular_file(folder + path)) {
        return {.status = 404, .body = "Not found"};
    }
    return {.body = Files::Read(folder + path)};
}

void ApplyRange(const HttpCall& call, HttpReply& reply) {
    constexpr std::string_view unit = "bytes=";
    const auto range = call.header("Range").value_or("");
    if (reply.status != 200 || reply.ignoresRange || !range.starts_with(unit)) return;
    // An If-Range that matches neither header means that the caller holds part of another version,
    // so it gets the whole body. A header that the reply lacks counts as no match.
    if (const auto version = call.header("If-Range");
        version && !reply.ignoresIfRange && version != FindHeader(reply.headers, "ETag") &&
        version != FindHeader(reply.headers, "Last-Modified")) {
        return;
    }

    const auto size = reply.body.size();
    std::size_t first = 0;
    std::from_chars(range.data() + unit.size(), range.data() + range.size(), first);
    // An empty body has no first byte, so even "bytes=0-" ends here, and `size - 1` below cannot
    // wrap around.
    if (first >= size) {
        reply.status = 416;
        reply.body = "Range not satisfiable";
        reply.headers.emplace_back("Content-Range", Format("bytes */{0}", size));
    } else {
        reply.status = 206;
        reply.body.erase(0, first);
        reply.headers.emplace_back("Content-Range",
                                   Format("bytes {0}-{1}/{2}", first, size - 1, size));
    }
}

}  // namespace

class HttpServer::Impl {
public:
    Impl() {
        const auto serve = [this](const auto& request, auto& response) {
            Serve(request, response);
        };
        server.Get(".*", serve).Post(".*", serve).Put(".*", serve).Delete(".*", serve);
        server.new_task_queue = [] { return new httplib::ThreadPool(threadCount); };
        // An idle connection would hold a thread, and with it Stop, for seconds.
        server.set_keep_alive_max_count(1);
        server.set_tcp_nodelay(true);

        int listener = -1;
        // The library calls this while it binds the port, which yields the socket number for the
        // second listen() below.
        server.set_socket_options([&](int socket) { listener = socket; });
        port = server.bind_to_any_port("127.0.0.1");
        if (port < 0) throw IoError("No loopback port is free");
        ::listen(listener, SOMAXCONN);  // The library's backlog of five drops parallel downloads.

        // The port is bound by now, so it is known before the thread starts. The loop below waits
        // because the library ignores a stop() that comes before the server runs.
        thread = std::jthread([this] { server.listen_after_bind(); });
        while (!server.is_running()) std::this_thread::yield();
    }

    void Serve(const httplib::Request& request, httplib::Response& response) {
        // Ranges are answered here, not by the library.
        const_cast<httplib::Request&>(request).ranges.clear();
        const HttpCall call{request.method, request.path, request.target,
                            WebHeaders(request.headers.begin(), request.headers.end()),
                            request.body};
        // Shared, because the content providers below run after Serve has returned.
        const auto reply = std::make_shared<HttpReply>(ReplyTo(call));

        response.status = reply->status;
        for (const auto& [name, value] : reply->headers) response.set_header(name, value);
        const auto length = reply->claimedLength.value_or(reply->body.size());
        if (reply->hidesLength) {
            response.set_chunked_content_provider(
                "application/octet-stream", [this, reply](std::size_t, httplib::DataSink& sink) {
                    if (!SendBody(*reply, sink)) return false;
                    // This sends the chunk that marks the end of the body. A reply that was cut
                    // never gets here, so the client can tell it from a complete one.
                    sink.done();
                    return true;
                });
        } else if (length > 0) {
            response.set_content_provider(
                length, "application/octet-stream",
                [this, reply](std::size_t offset, std::size_t, httplib::DataSink& sink) {
                    // The library asks again while fewer bytes than announced have gone out. With
                    // 4 bytes of a claimed 10, the second call has offset 4, and false closes the
                    // connection. An empty body gives false at once, or the library would ask for
                    // offset 0 forever.
                    return offset == 0 && SendBody(*reply, sink) && !reply->body.empty();
                });
        }
    }

    // Copies what it needs under the lock and runs it outside, so a handler may call back into the
    // server, or be replaced while it runs.
    HttpReply ReplyTo(const HttpCall& call) {
        std::unique_lock lock(mutex);
        // Noted before the handler runs, so a call is already listed while its reply is stalled.
        calls.push_back(call);
        // An unknown path leaves an empty handler in the map, which counts as none.
        const auto handler = handlers[call.path];
        const auto tamper = tamperer;
        const auto root = folder;
        lock.unlock();

        auto reply = handler ? handler(call) : ReplyWithFile(root, call.path);
        // The tamperer sees the reply before the range is cut, so its changes to status, body or
        // ETag count in that step.
        if (tamper) tamper(call, reply);
        ApplyRange(call, reply);
        return reply;
    }

    /// False closes the connection.
    bool SendBody(const HttpReply& reply, httplib::DataSink& sink) {
        const auto send = [&](std::string_view bytes) {
            return bytes.empty() || sink.write(bytes.data(), bytes.size());
        };
        // Without a cut, -1 becomes the largest size, and substr takes the whole body.
        auto rest = std::string_view(reply.body).substr(0, reply.cutAfter.value_or(-1));
        // With a body of 10, a stall after 3 and a cut after 8, 3 bytes go out, then 5 more once
        // resumed, and then the connection closes. A stall beyond the cut or the body is passed
        // over.
        if (reply.stallAfter && *reply.stallAfter <= rest.size()) {
            if (!send(rest.substr(0, *reply.stallAfter)) || !Stall()) return false;
            rest.remove_prefix(*reply.stallAfter);
        }
        return send(rest) && !reply.cutAfter;
    }

    // Takes a number and waits until `resumed` reaches it. After stalls 1 and 2, Resume sets it to
    // 2 and frees both; a later stall 3 waits for the next Resume. False means that the server was
    // stopped.
    bool Stall() {
        std::unique_lock lock(mutex);
        const int turn = ++stalls;
        changed.notify_all();
        changed.wait(lock, [&] { return isStopped || resumed >= turn; });
        return !isStopped;
    }

    void Change(const auto& change) {
        std::scoped_lock lock(mutex);
        change();
        changed.notify_all();
    }

    httplib::Server server;
    int port;

    std::mutex mutex;
    std::condition_variable changed;
    std::map<std::string, Handler> handlers;
    std::string folder;
    Tamperer tamperer;
    std::vector<HttpCall> calls;
    int stalls = 0;
    int resumed = 0;
    bool isStopped = false;

    // Declared last, so that it is joined before the members that it uses are destroyed.
    std::jthread thread;
};

HttpServer::HttpServer() : impl_(std::make_unique<Impl>()) {}

HttpServer::~HttpServer() {
    Stop();
}

int HttpServer::port() const {
    return impl_->port;
}

std::string HttpServer::url(std::string_view path) const {
    return Format("http://127.0.0.1:{0}{1}", port(), path);
}

void HttpServer::On(const std::string& path, Handler handler) {
    impl_->Change([&] { impl_->handlers[path] = std::move(handler); });
}

void HttpServer::On(const std::string& path, HttpReply reply) {
    // Each call gets its own copy, so a tamperer that changes one reply does not touch the next.
    On(path, [reply = std::move(reply)](const HttpCall&) { return reply; });
}

void HttpServer::ServeFolder(std::string folder) {
    impl_->Change([&] { impl_->folder = std::move(folder); });
}

void HttpServer::Tamper(Tamperer tamperer) {
    impl_->Change([&] { impl_->tamperer = std::move(tamperer); });
}

void HttpServer::WaitForStalls(int count) {
    std::unique_lock lock(impl_->mutex);
    // The count never goes back, so after one stall has been awaited, waiting for another takes a
    // count of 2.
    impl_->changed.wait(lock, [&] { return impl_->stalls >= count; });
}

void HttpServer::Resume() {
    impl_->Change([&] { impl_->resumed = impl_->stalls; });
}

void HttpServer::Stop() {
    // The destructor comes here too, after a Stop by the test itself, and then finds the thread
    // already joined.
    if (!impl_->thread.joinable()) return;
    // Frees the stalled replies first. The listening thread ends only after its workers do, so the
    // join would otherwise hang on a stall.
    impl_->Change([&] { impl_->isStopped = true; });
    impl_->server.stop();
    impl_->thread.join();
}

std::vector<HttpCall> HttpServer::calls() const {
    std::scoped_lock lock(impl_->mutex);
    return impl_->calls;
}

void HttpServer::ForgetCalls() {
    impl_->Change([&] { impl_->calls.clear(); });
}

}  // namespace Orvane::Testing
