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
    /// Threads of connections that closed themselves from a listener, which still runs there.
    int closedThreads = 0;
    std::condition_variable threadEnded;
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
    /// Any thread. Waits for the connection's threads, except the caller's own.
    void Close();
    /// Under the client's lock, before it lets go of the connection to close it. When the caller is
    /// one of its threads, that thread counts as closed but running until it ends.
    void NoteClosingThread();
    /// Waits until no thread counts as closed but running, unless the caller is one of them: it
    /// may be waited for itself.
    static void AwaitClosedThreads(Mailbox& mailbox);

private:
    void Spawn(std::string_view name, TreadKit::Thread::Work work);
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

    std::mutex threadsMutex_;
    std::vector<std::string> threadNames_;
    std::atomic<bool> isClosed_ = false;

    boost::asio::io_context io_;
    boost::asio::ip::tcp::socket socket_{io_};
    std::optional<boost::system::error_code> connectResult_;
    /// Why connecting could not begin.
    std::optional<std::string> openFailure_;
    /// Of the handler thread, which receives: set before the first receive.
    std::stop_token handlerStop_;
    /// False until the handler thread runs, and while a request is on its way out.
    bool canSend_ = false;
    std::string outgoing_;
    std::vector<char> incoming_;
    MessageStream stream_;
};

}  // namespace Orvane::NetKit::Detail
