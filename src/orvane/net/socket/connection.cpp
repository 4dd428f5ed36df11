#include "orvane/net/socket/connection.h"

#include <algorithm>
#include <condition_variable>
#include <stop_token>
#include <thread>
#include <utility>
#include <vector>

#include <boost/asio/dispatch.hpp>
#include <boost/asio/executor_work_guard.hpp>
#include <boost/asio/post.hpp>
#include <boost/asio/write.hpp>

#include "orvane/base/lifetime/on_scope_exit.h"
#include "orvane/base/lifetime/waits.h"
#include "orvane/core/logging/log_util.h"

namespace Orvane::NetKit::Detail {
namespace {

namespace asio = boost::asio;
using asio::ip::tcp;
using boost::system::error_code;
using Core::LogUtil;

constexpr auto tag = "SocketClient";
constexpr std::string_view connectThread = "ConnectThread";
constexpr std::size_t receiveSize = 64 * 1024;

std::atomic<bool> arePlainNamesTaken = false;

/// The connection whose thread this is, if any.
thread_local const Connection* ownConnection = nullptr;

/// Which connection's thread waits for which connection to end.
Waits<const Connection*> waits;

/// Held while any client decodes a message and runs its listeners: the protocol registry and its
/// listeners are shared by all clients, so none of them may run on two threads at once.
/// Re-entrant. A thread that waits for it gives up when it is asked to stop, so that a listener may
/// close another client whose handler thread waits here.
class ReceiveLock {
public:
    /// False when the stop came first.
    bool Lock(const std::stop_token& stop) {
        std::unique_lock lock(mutex_);
        const auto self = std::this_thread::get_id();
        if (!free_.wait(lock, stop, [&] { return depth_ == 0 || holder_ == self; })) return false;
        holder_ = self;
        ++depth_;
        return true;
    }

    void Unlock() {
        std::scoped_lock lock(mutex_);
        if (--depth_ == 0) free_.notify_all();
    }

private:
    std::mutex mutex_;
    std::condition_variable_any free_;
    std::thread::id holder_;
    int depth_ = 0;
};

ReceiveLock reviceLock;

std::string ClaimNameSuffix() {
    static std::atomic<int> others = 0;
    return arePlainNamesTaken.exchange(true) ? Format("#{0}", ++others) : "";
}

void LogSendFailure(std::string_view reason) {
    LogUtil::LogErrorFormat(tag, "发送消息异常:{0}", reason);
}

}  // namespace

Connection::Connection(std::shared_ptr<Mailbox> mailbox)
    : mailbox_(std::move(mailbox)), nameSuffix_(ClaimNameSuffix()), incoming_(receiveSize) {}

Connection::~Connection() {
    error_code ignored;
    socket_.shutdown(tcp::socket::shutdown_both, ignored);
}

void Connection::Open(const asio::ip::address& address, int port) {
    try {
        if (!address.is_v4()) throw ArgumentError(address.to_string() + " is no IPv4 address");
        if (!std::in_range<std::uint16_t>(port)) throw RangeError(Format("{0} is no port", port));
        socket_.open(tcp::v4());
        socket_.set_option(tcp::no_delay(true));
        socket_.async_connect({address, static_cast<std::uint16_t>(port)},
                              [this](const error_code& result) { connectResult_ = result; });
    } catch (const std::exception& error) {
        openFailure_ = error.what();
    }
    Spawn(connectThread, [self = shared_from_this()](const std::stop_token& stop) {
        self->AwaitConnection(stop);
    });
}

void Connection::Wake() {
    asio::dispatch(io_, [this] { Send(); });
}

void Connection::Close() {
    std::vector<std::string> ended;
    {
        std::scoped_lock lock(threadsMutex_);
        if (isClosed_.exchange(true)) return;
        ended = std::move(endedThreads_);
    }
    stop_.request_stop();
    for (const auto& name : ended) Dispose(name);
}

void Connection::AwaitEnd() {
    const auto* waiter = ownConnection;
    if (waiter && !waits.Begin(waiter, this)) return;
    const OnScopeExit done([&] {
        if (waiter) waits.End(waiter, this);
    });
    std::unique_lock lock(threadsMutex_);
    threadsEnded_.wait(lock, [this] { return threadsLeft_ == 0; });
}

bool Connection::HasEnded() {
    std::scoped_lock lock(threadsMutex_);
    return isClosed_ && threadsLeft_ == 0;
}

void Connection::Spawn(std::string_view name, TreadKit::Thread::Work work) {
    std::scoped_lock lock(threadsMutex_);
    if (isClosed_ || !threads_) return;
    // Each work holds this connection.
    auto fullName = std::string(name) + nameSuffix_;
    threads_
        ->Allocate(fullName,
                   [this, fullName, run = std::move(work.run)](const std::stop_token& stop) {
                       ownConnection = this;
                       const std::stop_callback appEnds(stop, [this] { stop_.request_stop(); });
                       const OnScopeExit leave([this, &fullName] {
                           ownConnection = nullptr;
                           Leave(fullName);
                       });
                       run(stop_.get_token());
                   })
        ->Start();
    ++threadsLeft_;
}

void Connection::Leave(const std::string& threadName) {
    std::unique_lock lock(threadsMutex_);
    if (!isClosed_) return endedThreads_.push_back(threadName);
    lock.unlock();
    Dispose(threadName);
}

void Connection::Dispose(const std::string& threadName) {
    // From the thread itself, this lets go of it.
    if (threads_) threads_->DisposeThread(threadName);
    std::scoped_lock lock(threadsMutex_);
    if (--threadsLeft_ > 0) return;
    // No thread uses the socket any more.
    error_code ignored;
    socket_.shutdown(tcp::socket::shutdown_both, ignored);
    socket_.close(ignored);
    if (nameSuffix_.empty()) arePlainNamesTaken = false;
    threadsEnded_.notify_all();
}

void Connection::Run(const std::stop_token& stop) {
    io_.restart();
    const std::stop_callback interrupt(stop, [this] { io_.stop(); });
    io_.run();
}

void Connection::AwaitConnection(const std::stop_token& stop) {
    Run(stop);
    if (openFailure_ && !stop.stop_requested()) {
        LogUtil::LogErrorFormat(tag, "连接服务器异常：{0}", *openFailure_);
        return mailbox_->Read(&Mailbox::onConnectFailed)(*openFailure_);
    }
    if (!connectResult_ || stop.stop_requested()) return;
    if (*connectResult_) return mailbox_->Read(&Mailbox::onConnectFailed)("");

    Log::Guarded("The socket's connect listener", mailbox_->Read(&Mailbox::onConnectSuccess));
    const auto self = shared_from_this();
    Spawn(TreadKit::ThreadName::ReciveThread,
          [self] { asio::post(self->io_, [raw = self.get()] { raw->AsyncRecive(); }); });
    Spawn(TreadKit::ThreadName::HandMessageThread,
          [self](const std::stop_token& token) { self->HandMessages(token); });
}

void Connection::HandMessages(const std::stop_token& stop) {
    const auto staysWhenIdle = asio::make_work_guard(io_);
    canSend_ = true;
    Wake();
    Run(stop);
}

void Connection::AsyncRecive() {
    try {
        socket_.async_read_some(
            asio::buffer(incoming_), [this](const error_code& error, std::size_t count) {
                if (!error) {
                    OnRecive({incoming_.data(), count});
                    AsyncRecive();
                } else if (error != asio::error::eof) {
                    LogUtil::LogErrorFormat(tag, "客户端收到消息异常：{0}", error.message());
                }
            });
    } catch (const std::exception& error) {
        LogUtil::LogErrorFormat(tag, "接受消息异常：{0}", error.what());
    }
}

void Connection::OnRecive(std::string_view bytes) {
    stream_.Append(bytes);
    while (!isClosed_) {
        if (!reviceLock.Lock(stop_.get_token())) return;
        const OnScopeExit unlock([] { reviceLock.Unlock(); });
        const auto message = isClosed_ ? std::nullopt : stream_.Next();
        if (!message) break;
        try {
            ProtoManager::Instance().Notify(*message);
        } catch (...) {
            Log::Escaped(Format("A listener of protocol {0}", message->protocol));
        }
    }
}

void Connection::Send() {
    while (canSend_ && !isClosed_) {
        std::unique_lock lock(mailbox_->mutex);
        if (mailbox_->sendDataQueue.empty()) return;
        const auto request = std::move(mailbox_->sendDataQueue.front());
        mailbox_->sendDataQueue.pop_front();
        lock.unlock();

        canSend_ = false;
        try {
            ByteBuffer buffer;
            request->Serialize(buffer);
            outgoing_ = buffer.ToBytes();
        } catch (...) {
            LogSendFailure(MessageOf(std::current_exception()));
            canSend_ = true;
            continue;
        }
        asio::async_write(socket_, asio::buffer(outgoing_),
                          [this](const error_code& error, std::size_t) {
                              if (error) {
                                  LogSendFailure(error.message());
                              } else {
                                  LogUtil::Log(tag, "发送消息成功");
                              }
                              canSend_ = true;
                              Send();
                          });
    }
}

}  // namespace Orvane::NetKit::Detail
