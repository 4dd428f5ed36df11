/*
 * Cuts the received bytes into messages by trial decoding: Append adds what came in, and Next
 * decodes from the first unread byte until a message comes out or more bytes are needed.
 */
#include "orvane/net/socket/message_stream.h"

#include <algorithm>

#include "orvane/engine/host/log.h"

namespace Orvane::NetKit {

void MessageStream::Append(std::string_view bytes) {
    // Bytes already decoded are erased only here; Next merely moves the position.
    bytes_.erase(0, std::exchange(position_, 0));
    bytes_ += bytes;
}

std::optional<ProtoManager::Decoded> MessageStream::Next() {
    while (unread().size() >= needed_) {
        needed_ = 1;
        auto buffer = ByteBuffer::Over(unread().substr(0, maxMessageSize));
        try {
            auto message = ProtoManager::Instance().Decode(buffer);
            position_ += buffer.position();
            if (message.response) return message;
            DropUnread();
        } catch (const EndOfDataError& error) {
            if (unread().size() < maxMessageSize) {
                // At least one byte more than is unread, or the loop would retry the same bytes:
                // with 10 unread and 4 asked for, it waits for 11.
                needed_ = std::clamp(error.neededSize(), unread().size() + 1, maxMessageSize);
            } else {
                Log::Error(Format("A message of more than {0} bytes was dropped", maxMessageSize));
                DropUnread();
            }
        } catch (...) {
            Log::Escaped("The decoder of a socket message");
            position_ += buffer.position();
            // Too few bytes to show that they begin a message would spoil the next one.
            if (unread().size() < sizeof(std::int32_t)) DropUnread();
        }
    }
    return std::nullopt;
}

}  // namespace Orvane::NetKit
