#pragma once

#include <algorithm>
#include <memory>
#include <vector>

#include "orvane/base/lifetime/delegate.h"

namespace Orvane {

namespace Detail {

/// The listeners of an event, of any one signature. A list that a running call walks is never
/// changed: the change is made to a copy.
class ListenerList {
public:
    using Listeners = std::vector<std::shared_ptr<AnyCallable>>;

    // Each change hands back what it took out, so that a caller under a lock of its own can let go
    // of it after the lock: the end of a listener's captures may run any code.

    /// Also hands back the listeners whose object is gone, when it swept them.
    Listeners Add(std::shared_ptr<AnyCallable> listener);
    std::shared_ptr<AnyCallable> Remove(const AnyCallable* listener);
    void Clear() { listeners_.reset(); }
    std::size_t liveCount() const;
    bool hasLive() const {
        return listeners_ && std::ranges::any_of(
                                 *listeners_, [](const auto& one) { return one->tether.holds(); });
    }

    /// `Args` must be the exact parameters of the listeners.
    template <class... Args>
    void Call(Args... args) const {
        if (listeners_) CallEach<Args...>(args...);
    }

    /// For a caller that guards the list with a lock of its own, and calls outside it: while it
    /// holds what it shares, a change is made to a copy.
    std::shared_ptr<Listeners> Share() const { return listeners_; }
    /// Empties the list.
    std::shared_ptr<Listeners> Take() { return std::move(listeners_); }
    /// Whether `shared` is still the list, which a change may make in place once nobody shares it.
    bool IsCurrent(const std::shared_ptr<Listeners>& shared) const { return shared == listeners_; }

    template <class... Args>
    static void CallAll(const Listeners& listeners, Args... args) {
        for (const auto& listener : listeners) {
            static_cast<Callable<void, Args...>&>(*listener).CallIfAlive(args...);
        }
    }

private:
    /// Apart from Call, so that an event without listeners costs its caller one test.
    template <class... Args>
    void CallEach(Args... args) const {
        const auto present = listeners_;
        CallAll<Args...>(*present, args...);
    }

    Listeners& Edit();

    std::shared_ptr<Listeners> listeners_;
};

}  // namespace Detail

/// The one multicast list. A call reaches the listeners present when it began, in the order added,
/// and allocates nothing; a listener may change or destroy the event. An error ends the call.
/// Listeners whose object is gone drop out by themselves. Not synchronised.
template <class... Args>
class Event {
public:
    using Listener = Delegate<void(Args...)>;

    /// An empty delegate is ignored; one added twice is called twice.
    void Add(const Listener& listener) { list_.Add(listener.callable()); }
    void Add(const auto& object, auto function) { Add(Listener(object, std::move(function))); }

    /// Takes out the equal listener that was added last.
    void Remove(const Listener& listener) { list_.Remove(listener.callable().get()); }
    void Remove(const auto& object, auto method) { Remove(Listener(object, method)); }

    void Clear() { list_.Clear(); }

    std::size_t size() const { return list_.liveCount(); }
    bool empty() const { return !list_.hasLive(); }

    void operator()(Detail::Passed<Args>... args) const {
        list_.template Call<Detail::Passed<Args>...>(args...);
    }

private:
    Detail::ListenerList list_;
};

}  // namespace Orvane
