#pragma once

#include "orvane/net/socket/byte_buffer.h"

namespace Orvane::NetKit {

class INetMessage {
public:
    virtual ~INetMessage() = default;

    /// The protocol id, which leads the message on the wire.
    virtual int Protocaol() const = 0;
    virtual void Serialize(ByteBuffer& buffer) const = 0;
    virtual void Deserialize(ByteBuffer& buffer) = 0;
};

/// A message to the server. It is serialised on the socket's thread, so it must not change once it
/// is queued.
class Request : public INetMessage {
public:
    /// Writes the id; an override calls this and then writes its fields.
    void Serialize(ByteBuffer& buffer) const override { buffer.WriteInt(Protocaol()); }
    void Deserialize(ByteBuffer& buffer) override {}
    /// For a game's requests that know how to send themselves.
    virtual void Send() {}
};

/// A message from the server.
class Response : public INetMessage {
public:
    void Serialize(ByteBuffer& buffer) const override {}
    /// An override reads all its fields, which begin after the id, and does nothing else: where it
    /// stops the next message begins, and it is tried again on a new object when bytes are missing.
    void Deserialize(ByteBuffer& buffer) override {}
};

}  // namespace Orvane::NetKit
