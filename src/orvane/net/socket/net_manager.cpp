/*
 * Passes connection calls to the one socket client and response listeners to the shared
 * ProtoManager; the methods that return the manager can be chained.
 */
#include "orvane/net/socket/net_manager.h"

namespace Orvane::NetKit {

NetManager& NetManager::ConnectServer(const std::string& ip, int port) {
    socketClient_.ConnectServer(ip, port);
    return *this;
}

void NetManager::DisconnectServer() {
    socketClient_.DisconnectServer();
}

void NetManager::SendMessage(std::shared_ptr<const Request> request) {
    // A null request raises an ArgumentError in the client.
    socketClient_.SendMessage(std::move(request));
}

NetManager& NetManager::AddConnectSuccessListener(Action<> callback) {
    socketClient_.SetOnConnectSuccess(std::move(callback));
    return *this;
}

NetManager& NetManager::AddConnectFailedListener(Action<std::string> callback) {
    socketClient_.SetOnConnectFailed(std::move(callback));
    return *this;
}

NetManager& NetManager::AddResponseListener(int protocol, const ResponseListener& callback) {
    // Kept by the ProtoManager and not by the client, so it stays registered after
    // DisconnectServer, which clears the two connect listeners.
    ProtoManager::Instance().AddResponseListener(protocol, callback);
    return *this;
}

void NetManager::RemoveResponseListener(int protocol, const ResponseListener& callback) {
    ProtoManager::Instance().RemoveResponseListener(protocol, callback);
}

}  // namespace Orvane::NetKit
