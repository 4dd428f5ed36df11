#include "orvane/net/socket/socket_client.h"

#include "orvane/net/socket/connection.h"

namespace Orvane::NetKit {

using Detail::Mailbox;

SocketClient::SocketClient() : mailbox_(std::make_shared<Mailbox>()) {}

void SocketClient::SetOnConnectSuccess(Action<> callback) {
    std::scoped_lock lock(mailbox_->mutex);
    std::swap(mailbox_->onConnectSuccess, callback);
}

void SocketClient::SetOnConnectFailed(Action<std::string> callback) {
    std::scoped_lock lock(mailbox_->mutex);
    std::swap(mailbox_->onConnectFailed, callback);
}

void SocketClient::ConnectServer(const std::string& ip, int port) {
    boost::system::error_code malformed;
    const auto address = boost::asio::ip::make_address(ip, malformed);
    if (malformed) throw FormatError(Format("\"{0}\" is no IP address", ip));

    std::unique_lock lock(mutex_);
    CloseConnection(lock);
    if (isDisconnected_) return;
    connection_ = std::make_shared<Detail::Connection>(mailbox_);
    connection_->Open(address, port);
}

void SocketClient::DisconnectServer() {
    SetOnConnectSuccess(nullptr);
    SetOnConnectFailed(nullptr);
    std::unique_lock lock(mutex_);
    isDisconnected_ = true;
    CloseConnection(lock);
    lock.unlock();
    // A listener that moved to another connection has closed its own, and nobody else waits for it.
    Detail::Connection::AwaitClosedThreads(*mailbox_);
}

void SocketClient::CloseConnection(std::unique_lock<std::mutex>& lock) {
    // Closing waits for listeners, which may call in here meanwhile and even connect anew.
    while (auto connection = std::move(connection_)) {
        connection->NoteClosingThread();
        lock.unlock();
        connection->Close();
        connection.reset();
        lock.lock();
    }
}

void SocketClient::SendMessage(std::shared_ptr<const Request> request) {
    if (!request) throw ArgumentError("A request cannot be null");
    std::unique_lock lock(mutex_);
    if (isDisconnected_) return;
    {
        std::scoped_lock queueLock(mailbox_->mutex);
        mailbox_->sendDataQueue.push_back(std::move(request));
    }
    const auto connection = connection_;
    lock.unlock();
    if (connection) connection->Wake();
}

}  // namespace Orvane::NetKit
