#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "orvane/net/socket/proto_manager.h"

namespace Orvane::NetKit {

/// Finds the messages in the bytes of a connection. They carry no length, so a message ends where
/// its class stops reading, and what follows is the next one.
class MessageStream {
public:
    static constexpr std::size_t maxMessageSize = 1 << 20;

    void Append(std::string_view bytes);

    /// Nothing until more bytes have come. What cannot be decoded is logged and skipped: the bytes
    /// that a failing class has read, or all at hand after an unregistered id or an overlong
    /// message.
    std::optional<ProtoManager::Decoded> Next();

private:
    std::string_view unread() const { return std::string_view(bytes_).substr(position_); }
    void DropUnread() { position_ = bytes_.size(); }

    std::string bytes_;
    std::size_t position_ = 0;
    /// Another try is pointless until this many bytes are unread.
    std::size_t needed_ = 1;
};

}  // namespace Orvane::NetKit
