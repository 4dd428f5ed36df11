#pragma once

#include <memory>
#include <string>

#include "orvane/core/managers/singleton.h"
#include "orvane/net/socket/proto_manager.h"
#include "orvane/net/socket/socket_client.h"

namespace Orvane::NetKit {

/// The game's way to its server: one SocketClient, whose rules on threads hold here too, and the
/// registrations of ProtoManager.
class NetManager : public Core::Singleton<NetManager> {
public:
    NetManager& ConnectServer(const std::string& ip, int port);
    /// For good: connecting and sending do nothing from here on.
    void DisconnectServer();
    void SendMessage(std::shared_ptr<const Request> request);

    /// Each of these two replaces the listener before it.
    NetManager& AddConnectSuccessListener(Action<> callback);
    NetManager& AddConnectFailedListener(Action<std::string> callback);

    template <std::derived_from<Response> T>
    void AddProtocol(int protocol) {
        ProtoManager::Instance().AddProtocol<T>(protocol);
    }
    NetManager& AddResponseListener(int protocol, const ResponseListener& callback);
    void RemoveResponseListener(int protocol, const ResponseListener& callback);

private:
    /// Kept when disconnected, which it then stays, so that no thread can find it gone.
    SocketClient socketClient_;
};

}  // namespace Orvane::NetKit
