/*
 * Holds listeners in a shared vector that is copied before a change while anyone else shares it,
 * so a walk in progress keeps the list it began with. Adding and removing both get their vector
 * from Edit, and pass what they took out to their caller.
 */
#include "orvane/base/lifetime/event.h"

namespace Orvane::Detail {
namespace {

bool IsLive(const std::shared_ptr<AnyCallable>& listener) {
    return listener->tether.holds();
}

}  // namespace

ListenerList::Listeners ListenerList::Add(std::shared_ptr<AnyCallable> listener) {
    Listeners swept;
    if (!listener) return swept;
    auto& listeners = Edit();
    // Sweeping only before the list would grow keeps adding amortised constant.
    if (listeners.size() == listeners.capacity()) {
        auto kept = listeners.begin();
        for (auto& listener : listeners) {
            if (IsLive(listener)) {
                *kept++ = std::move(listener);
            } else {
                swept.push_back(std::move(listener));
            }
        }
        listeners.erase(kept, listeners.end());
        // Eight full slots with three dead leave five and room for ten; with six dead, two remain
        // and the capacity stays at eight.
        listeners.reserve(listeners.size() * 2);
    }
    listeners.push_back(std::move(listener));
    return swept;
}

std::shared_ptr<AnyCallable> ListenerList::Remove(const AnyCallable* listener) {
    if (!listener || !listeners_) return nullptr;
    for (auto index = std::ssize(*listeners_) - 1; index >= 0; --index) {
        if (!(*listeners_)[index]->Equals(*listener)) continue;
        // Reached only after a match, so a miss copies nothing; the index also fits a fresh copy,
        // which keeps the order.
        auto& listeners = Edit();
        // Its captures die only once the list is whole again.
        auto removed = std::move(listeners[index]);
        listeners.erase(listeners.begin() + index);
        return removed;
    }
    return nullptr;
}

std::size_t ListenerList::liveCount() const {
    return listeners_ ? std::ranges::count_if(*listeners_, IsLive) : 0;
}

ListenerList::Listeners& ListenerList::Edit() {
    if (!listeners_) {
        listeners_ = std::make_shared<Listeners>();
    } else if (listeners_.use_count() > 1) {
        listeners_ = std::make_shared<Listeners>(*listeners_);
    }
    return *listeners_;
}

}  // namespace Orvane::Detail
