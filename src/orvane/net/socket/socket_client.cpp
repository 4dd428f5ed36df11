/*
 * Holds at most one current connection and a list of closed ones whose threads may still run, both
 * under one mutex. The mailbox outlives each connection, so callbacks and queued requests carry
 * over to the next. Connecting and disconnecting both close the current connection, copy the
 * closed list and wait for its members with the mutex released.
 */
#include "orvane/net/socket/socket_client.h"

#include "orvane/net/socket/connection.h"

namespace Orvane::NetKit {

using Detail::Mailbox;

SocketClient::SocketClient() : mailbox_(std::make_shared<Mailbox>()) {}

void SocketClient::SetOnConnectSuccess(Action<> callback) {
    std::scoped_lock lock(mailbox_->mutex);
    // The old callback ends up in the parameter, which is destroyed after the lock, so its
    // destructor runs without the mutex.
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
    // The listeners of the earlier ones end first, also of those that another caller closed and
    // waits for. They may call in here meanwhile, and even connect anew.
    do {
        CloseConnection();
        const auto closed = closed_;
        // A listener that is still running may need this mutex, and waiting for it with the mutex
        // held would never end.
        lock.unlock();
        for (const auto& earlier : closed) earlier->AwaitEnd();
        lock.lock();
    } while (connection_);
    if (isDisconnected_) return;
    connection_ = std::make_shared<Detail::Connection>(mailbox_);
    connection_->Open(address, port);
}

void SocketClient::DisconnectServer() {
    SetOnConnectSuccess(nullptr);
    SetOnConnectFailed(nullptr);
    std::unique_lock lock(mutex_);
    isDisconnected_ = true;
    CloseConnection();
    const auto closed = closed_;
    lock.unlock();
    // Also those that another caller closed, and is waiting for.
    for (const auto& connection : closed) connection->AwaitEnd();
}

void SocketClient::CloseConnection() {
    auto connection = std::move(connection_);
    if (!connection) return;
    connection->Close();
    // Pruned at each close, so that reconnecting does not pile up ended connections.
    std::erase_if(closed_, [](const auto& one) { return one->HasEnded(); });
    closed_.push_back(std::move(connection));
}

void SocketClient::SendMessage(std::shared_ptr<const Request> request) {
    if (!request) throw ArgumentError("A request cannot be null");
    std::unique_lock lock(mutex_);
    if (isDisconnected_) return;
    {
        std::scoped_lock queueLock(mailbox_->mutex);
        mailbox_->sendDataQueue.push_back(std::move(request));
    }
    // The copy keeps the connection alive after the unlock. Without one, the request stays queued
    // for the next connection.
    const auto connection = connection_;
    lock.unlock();
    if (connection) connection->Wake();
}

}  // namespace Orvane::NetKit
