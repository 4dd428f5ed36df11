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

    /// Returns once the earlier connections and attempts are closed and their listeners have ended,
    /// but for those that DisconnectServer would not wait for either; the new one is made in the
    /// background. `ip` is a dotted address, never a name: a text that is no address raises a
    /// FormatError.
    void ConnectServer(const std::string& ip, int port);

    /// For good: what is still queued is dropped, and later calls do nothing. Every caller waits
    /// for a listener that is running, also one that comes while another waits, and none runs
    /// afterwards. Only the listener itself does not wait, nor a listener of another client that
    /// this one's listener waits for: two clients whose listeners disconnect each other both come
    /// back.
    void DisconnectServer();

    /// Requests are sent in order, and wait for the connection.
    void SendMessage(std::shared_ptr<const Request> request);

private:
    /// Under the lock: closes the connection, if any, and keeps it among those to be waited for.
    void CloseConnection();

    const std::shared_ptr<Detail::Mailbox> mailbox_;
    std::mutex mutex_;
    std::shared_ptr<Detail::Connection> connection_;
    /// Closed, with threads that may still run: each DisconnectServer waits for them.
    std::vector<std::shared_ptr<Detail::Connection>> closed_;
    bool isDisconnected_ = false;
};

}  // namespace Orvane::NetKit
