#pragma once

#include <mutex>

#include "orvane/base/lifetime/event.h"
#include "orvane/base/lifetime/on_scope_exit.h"

namespace Orvane {

/// An Event whose listeners may be added and removed from any thread, while it is called on one:
/// the thread that owns it, which for the engine's objects is the main thread. A call allocates
/// nothing, and reaches the listeners present when it began. Its listeners may change the event,
/// but its owner must outlive the call. A listener is let go of only outside the event's lock, so
/// that the end of what it holds may change this event too.
template <class... Args>
class LockedEvent {
public:
    using Listener = Delegate<void(Args...)>;

    void Add(const Listener& listener) {
        Listeners swept;
        const std::scoped_lock lock(mutex_);
        swept = list_.Add(listener.callable());
    }
    void Add(const auto& object, auto function) { Add(Listener(object, std::move(function))); }
    void Remove(const Listener& listener) {
        std::shared_ptr<Detail::AnyCallable> removed;
        const std::scoped_lock lock(mutex_);
        removed = list_.Remove(listener.callable().get());
    }
    void Remove(const auto& object, auto method) { Remove(Listener(object, method)); }
    void Clear() {
        std::shared_ptr<Listeners> cleared;
        const std::scoped_lock lock(mutex_);
        cleared = list_.Take();
    }

    std::size_t size() const {
        const std::scoped_lock lock(mutex_);
        return list_.liveCount();
    }
    bool empty() const {
        const std::scoped_lock lock(mutex_);
        return !list_.hasLive();
    }

    void operator()(Detail::Passed<Args>... args) const { CallAndLetGo(Share(), args...); }
    /// Empties the event, then calls the listeners that it had; so they are called once, also when
    /// one of them does this again.
    void CallAndClear(Detail::Passed<Args>... args) {
        std::unique_lock lock(mutex_);
        auto present = list_.Take();
        lock.unlock();
        CallAndLetGo(std::move(present), args...);
    }

private:
    using Listeners = Detail::ListenerList::Listeners;

    std::shared_ptr<Listeners> Share() const {
        const std::scoped_lock lock(mutex_);
        return list_.Share();
    }

    void CallAndLetGo(std::shared_ptr<Listeners> present, Detail::Passed<Args>... args) const {
        if (!present) return;
        const OnScopeExit letGo([&] {
            std::unique_lock lock(mutex_);
            // While it is the list, a change made in place after this must see the call end; and
            // then the list holds it too, so nothing dies here. Once it is not, it only dies.
            if (list_.IsCurrent(present)) return present.reset();
            lock.unlock();
            present.reset();
        });
        Detail::ListenerList::CallAll<Detail::Passed<Args>...>(*present, args...);
    }

    mutable std::mutex mutex_;
    Detail::ListenerList list_;
};

}  // namespace Orvane
