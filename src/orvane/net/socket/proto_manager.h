#pragma once

#include <concepts>
#include <memory>
#include <mutex>
#include <string_view>
#include <unordered_map>

#include "orvane/base/lifetime/event.h"
#include "orvane/core/managers/singleton.h"
#include "orvane/net/socket/net_message.h"

namespace Orvane::NetKit {

/// Runs on the socket's thread, so what it is bound to must be a shared object.
using ResponseListener = Action<std::shared_ptr<Response>>;

/// Turns received bytes into the Response registered for their protocol id, and hands that to the
/// id's listeners. Usable from any thread, also while messages arrive and from a listener.
class ProtoManager : public Core::Singleton<ProtoManager> {
public:
    /// `response` is null for an id that is not registered.
    struct Decoded {
        int protocol;
        std::shared_ptr<Response> response;
    };

    using Singleton::Init;
    /// Forgets every protocol and listener.
    Core::AsyncProcess Init(Core::AsyncProcess process) override;

    /// A second class for an id is logged as an error, and the first one stays.
    template <std::derived_from<Response> T>
    void AddProtocol(int protocol) {
        AddFactory(protocol, []() -> std::shared_ptr<Response> { return std::make_shared<T>(); });
    }

    void AddResponseListener(int protocol, const ResponseListener& callback);
    /// A message that is being delivered may still reach it.
    void RemoveResponseListener(int protocol, const ResponseListener& callback);

    /// Decodes one message and notifies its listeners. Null for an id that is not registered.
    std::shared_ptr<Response> Deserialize(std::string_view buffer);

    /// Reads one message and no further. An id that is not registered is logged as an error.
    Decoded Decode(ByteBuffer& buffer) const;
    void Notify(const Decoded& message) const;

private:
    using Factory = std::shared_ptr<Response> (*)();
    using Listeners = Event<std::shared_ptr<Response>>;

    void AddFactory(int protocol, Factory factory);
    void EditListeners(int protocol, const auto& edit);

    mutable std::mutex mutex_;
    std::unordered_map<int, Factory> protocolPool_;
    /// A list is replaced, never changed, so that listeners can run outside the lock.
    std::unordered_map<int, std::shared_ptr<const Listeners>> responsePool_;
};

}  // namespace Orvane::NetKit
