// Private to the socket client.
#pragma once

#include <atomic>
#include <condition_variable>
#include <deque>
#include <memory>
#include <mutex>
#include <optional>
#include <stop_token>
#include <string>
#include <vector>

#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>

#include "orvane/core/threads/thread_manager.h"
#include "orvane/net/socket/message_stream.h"

namespace Orvane::NetKit::Detail {

/// What a client keeps from one attempt to connect to the next.
struct Mailbox {
    /// A copy of a member, taken under the lock.
    template <class T>
    T Read(T Mailbox::* member) {
        std::scoped_lock lock(mutex);
        return this->*member;
    }

    std::mutex mutex;
    Action<> onConnectSuccess;
    Action<std::string> onConnectFailed;
    std::deque<std::shared_ptr<const Request>> sendDataQueue;
};

/// One attempt to connect, and the traffic that follows. Its threads share it, so it may be closed
/// and dropped from one of them. Once connected, all its work is done on the handler thread, which
/// sleeps in the system while there is none.
class Connection : public std::enable_shared_from_this<Connection> {
public:
    explicit Connection(std::shared_ptr<Mailbox> mailbox);
    ~Connection();

    /// Returns at once. Also when connecting cannot even begin, the connect thread reports it: the
    /// callbacks never run on the caller's thread.
    void Open(const boost::asio::ip::address& address, int port);
    /// Any thread: the mailbox has a request to send.
    void Wake();
    /// Any thread, and returns at once: no callback or listener begins from here on, and nothing
    /// more is sent. Its threads end on their own, the last one closing the socket.
    void Close();
    /// Any thread, after Close: waits until its threads have ended and left the thread pool. Not
    /// when the caller is one of them, nor when one of them waits for the caller, also through
    /// other connections: neither could end first.
    void AwaitEnd();
    /// Closed, and its threads are gone.
    bool HasEnded();

private:
    void Spawn(std::string_view name, TreadKit::Thread::Work work);
    /// On a thread whose work has returned.
    void Leave(const std::string& threadName);
    void Dispose(const std::string& threadName);
    void Run(const std::stop_token& stop);
    void AwaitConnection(const std::stop_token& stop);
    void HandMessages(const std::stop_token& stop);
    void AsyncRecive();
    void OnRecive(std::string_view bytes);
    void Send();

    const std::shared_ptr<Mailbox> mailbox_;
    const Handle<TreadKit::ThreadManager> threads_ = TreadKit::ThreadManager::Instance();
    /// Empty, unless another connection bears the plain thread names.
    const std::string nameSuffix_;

    /// Asked by Close, and by the thread manager at the end of the app.
    std::stop_source stop_;
    std::mutex threadsMutex_;
    std::atomic<bool> isClosed_ = false;
    /// Started, and not yet ended and out of the pool.
    int threadsLeft_ = 0;
    /// Of threads that ended before Close, which lets go of them.
    std::vector<std::string> endedThreads_;
    std::condition_variable threadsEnded_;

    boost::asio::io_context io_;
    boost::asio::ip::tcp::socket socket_{io_};
    std::optional<boost::system::error_code> connectResult_;
    /// Why connecting could not begin.
    std::optional<std::string> openFailure_;
    /// False until the handler thread runs, and while a request is on its way out.
    bool canSend_ = false;
    std::string outgoing_;
    std::vector<char> incoming_;
    MessageStream stream_;
};

}  // namespace Orvane::NetKit::Detail
