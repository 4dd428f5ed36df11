#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "orvane/base/io/descriptor.h"

namespace Orvane::Testing {

/// The server's end of TCP connections on a free loopback port, driven by hand with blocking calls.
class TcpPeer {
public:
    /// The port is taken, but refuses connections until Listen.
    TcpPeer();

    int port() const { return port_; }

    void Listen();
    /// Replaces the connection before it.
    void Accept();
    void Send(std::string_view bytes) { connection_.value().Write(bytes); }
    /// Fewer bytes when the client closes first.
    std::string Receive(std::size_t count);
    void Hangup() { connection_.reset(); }

private:
    Descriptor listener_;
    std::optional<Descriptor> connection_;
    int port_ = 0;
};

}  // namespace Orvane::Testing
