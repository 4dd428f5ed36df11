#pragma once

#include <algorithm>
#include <mutex>
#include <utility>
#include <vector>

namespace Orvane {

/// Which of some threads waits for which to end, each known by a key. It never holds a ring, since
/// a wait that would close one is not begun: each thread in it would wait for the others for ever.
/// Usable from any thread.
template <class Key>
class Waits {
public:
    /// False, and not noted, when `awaited` is `waiter` or waits for it, also through others.
    bool Begin(Key waiter, Key awaited) {
        std::scoped_lock lock(mutex_);
        if (Reaches(awaited, waiter)) return false;
        waits_.emplace_back(waiter, awaited);
        return true;
    }

    void End(Key waiter, Key awaited) {
        std::scoped_lock lock(mutex_);
        waits_.erase(std::ranges::find(waits_, std::pair(waiter, awaited)));
    }

private:
    bool Reaches(Key from, Key to) const {
        return from == to || std::ranges::any_of(waits_, [&](const auto& wait) {
                   return wait.first == from && Reaches(wait.second, to);
               });
    }

    std::mutex mutex_;
    std::vector<std::pair<Key, Key>> waits_;
};

}  // namespace Orvane
