#pragma once

#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "orvane/base/lifetime/delegate.h"
#include "orvane/net/socket/net_message.h"

namespace Orvane::NetKit {

namespace Detail {
class Connection;
struct Mailbox;
}  // namespace Detail

/// One TCP connection to the game server. Its callbacks and the protocol listeners run on
/// background threads, one at a time and in the order of arrival.
///
/// Usable from any thread, also from those; but the first ConnectServer of a run belongs on the
/// main thread, where it makes the ThreadManager.
class SocketClient {
public:
    SocketClient();
    ~SocketClient() { DisconnectServer(); }

    void SetOnConnectSuccess(Action<> callback);
    /// Gets the empty text when the server could not be reached, and the reason when connecting
    /// cannot even begin, such as a port out of range.
    void SetOnConnectFailed(Action<std::string> callback);

    /// Returns at once; an earlier connection or attempt is closed first. `ip` is a dotted address,
    /// never a name: a text that is no address raises a FormatError.
    void ConnectServer(const std::string& ip, int port);

    /// For good: what is still queued is dropped, and later calls do nothing. Every caller waits
    /// for a listener that is running, also when another caller disconnected first, and none runs
    /// afterwards; but not the listener itself, nor a listener that this one waits for, such as
    /// that of another client which disconnects this one while this one's listener disconnects
    /// that.
    void DisconnectServer();

    /// Requests are sent in order, and wait for the connection.
    void SendMessage(std::shared_ptr<const Request> request);

private:
    /// Under the lock: closes the connection, if any, and gives it to be waited for.
    std::shared_ptr<Detail::Connection> CloseConnection();

    const std::shared_ptr<Detail::Mailbox> mailbox_;
    std::mutex mutex_;
    std::shared_ptr<Detail::Connection> connection_;
    /// Those closed since the last disconnection, whose threads may still run.
    std::vector<std::shared_ptr<Detail::Connection>> closed_;
    bool isDisconnected_ = false;
};

}  // namespace Orvane::NetKit
