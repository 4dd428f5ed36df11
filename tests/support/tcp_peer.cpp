/*
 * Plays the server's end of a TCP connection by hand on loopback. The constructor only binds a
 * port; Listen, Accept and Receive must then follow in that order.
 */
#include "support/tcp_peer.h"

#include <arpa/inet.h>
#include <netinet/tcp.h>

namespace Orvane::Testing {

TcpPeer::TcpPeer() : listener_(socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0), "a socket") {
    sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    auto* generic = reinterpret_cast<sockaddr*>(&address);
    socklen_t size = sizeof address;
    // Until Listen is called the port is taken, but connections to it are refused.
    if (bind(listener_.number(), generic, size) != 0 ||
        getsockname(listener_.number(), generic, &size) != 0) {
        RaiseSystemError("bind", "a loopback port");
    }
    port_ = ntohs(address.sin_port);
}

void TcpPeer::Listen() {
    if (listen(listener_.number(), SOMAXCONN) != 0)
        RaiseSystemError("listen on", "a loopback port");
}

void TcpPeer::Accept() {
    // This drops the connection held before, so there is one at a time.
    connection_.emplace(accept(listener_.number(), nullptr, nullptr), "a connection");
    const int on = 1;
    setsockopt(connection_->number(), IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
}

std::string TcpPeer::Receive(std::size_t count) {
    std::string bytes(count, '\0');
    std::size_t filled = 0;
    while (filled < count) {
        // One read may bring fewer bytes than asked for, hence the loop. Zero means that the other
        // side has closed, and the result is then shorter than `count`.
        const auto came = connection_.value().Read(std::span(bytes).subspan(filled));
        if (came == 0) break;
        filled += came;
    }
    bytes.resize(filled);
    return bytes;
}

}  // namespace Orvane::Testing
