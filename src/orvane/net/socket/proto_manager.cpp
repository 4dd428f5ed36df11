/*
 * Keeps two tables under one mutex, from protocol id to factory and from protocol id to listener
 * list, and turns bytes into responses with them. Decode reads the id, makes the registered object
 * and lets it read its fields; Notify then passes it to the id's listeners. Deserialize does both
 * in a row.
 */
#include "orvane/net/socket/proto_manager.h"

#include "orvane/core/logging/log_util.h"

namespace Orvane::NetKit {
namespace {

constexpr auto tag = "ProtoManager";

/// A copy of the entry, or null.
template <class Pool>
Pool::mapped_type Look(std::mutex& mutex, const Pool& pool, int protocol) {
    // Held for the lookup alone: the caller runs the factory or the listeners on its copy, so a
    // listener may call back into the manager without a deadlock.
    std::scoped_lock lock(mutex);
    const auto found = pool.find(protocol);
    return found == pool.end() ? nullptr : found->second;
}

}  // namespace

Core::AsyncProcess ProtoManager::Init(Core::AsyncProcess process) {
    process.SetCompelete(false);
    decltype(responsePool_) forgotten;  // Released outside the lock.
    {
        std::scoped_lock lock(mutex_);
        protocolPool_.clear();
        forgotten.swap(responsePool_);
    }
    process.SetCompelete(true);
    return process;
}

void ProtoManager::AddFactory(int protocol, Factory factory) {
    std::unique_lock lock(mutex_);
    if (protocolPool_.try_emplace(protocol, factory).second) return;
    lock.unlock();
    Core::LogUtil::LogErrorFormat(tag, "协议池里已经有该协议了:{0}", protocol);
}

// Edits a copy of the list and puts it in place of the old one, so a Notify that already holds the
// old list goes on undisturbed. The first edit for an id starts from an empty list.
void ProtoManager::EditListeners(int protocol, const auto& edit) {
    std::shared_ptr<const Listeners> replaced;  // Released outside the lock.
    std::scoped_lock lock(mutex_);
    auto& current = responsePool_[protocol];
    auto edited = current ? *current : Listeners();
    edit(edited);
    replaced = std::exchange(current, std::make_shared<const Listeners>(std::move(edited)));
}

void ProtoManager::AddResponseListener(int protocol, const ResponseListener& callback) {
    EditListeners(protocol, [&](Listeners& listeners) { listeners.Add(callback); });
}

void ProtoManager::RemoveResponseListener(int protocol, const ResponseListener& callback) {
    EditListeners(protocol, [&](Listeners& listeners) { listeners.Remove(callback); });
}

std::shared_ptr<Response> ProtoManager::Deserialize(std::string_view buffer) {
    auto reader = ByteBuffer::Over(buffer);
    auto message = Decode(reader);
    if (message.response) Notify(message);
    return std::move(message.response);
}

ProtoManager::Decoded ProtoManager::Decode(ByteBuffer& buffer) const {
    // An unregistered id leaves the buffer just behind the id, as nothing tells how long its
    // fields are.
    Decoded message{buffer.ReadInt()};
    if (const auto factory = Look(mutex_, protocolPool_, message.protocol)) {
        message.response = factory();
        message.response->Deserialize(buffer);
    } else {
        Core::LogUtil::LogErrorFormat(tag, "没有注册该协议：{0}", message.protocol);
    }
    return message;
}

void ProtoManager::Notify(const Decoded& message) const {
    if (const auto listeners = Look(mutex_, responsePool_, message.protocol)) {
        (*listeners)(message.response);
    }
}

}  // namespace Orvane::NetKit
