/*
 * Lends an object a counter from a shared pool when its first token is taken, and the token
 * remembers the number it read there. Ending the object raises that number, which outdates its
 * tokens, and puts the counter back for another object.
 */
#include "orvane/base/lifetime/tracked.h"

#include <deque>
#include <mutex>
#include <vector>

#include "orvane/base/lifetime/immortal.h"

namespace Orvane {
namespace {

/// Counters are reused and never freed, so a token can always be read.
struct CounterPool {
    std::mutex mutex;
    // A deque leaves its elements in place as it grows at the end, so pointers held by tokens and
    // objects stay valid.
    std::deque<std::atomic<std::uint64_t>> all;
    std::vector<std::atomic<std::uint64_t>*> unused;
};

}  // namespace

constinit LifeToken::Counter LifeToken::expired_ = 0;

LifeToken Tracked::lifeToken() const {
    auto* counter = counter_.load(std::memory_order_acquire);
    if (!counter) {
        auto& pool = Immortal<CounterPool>();
        std::scoped_lock lock(pool.mutex);
        // Another thread may have set it before this one got the lock.
        counter = counter_.load(std::memory_order_relaxed);
        if (!counter) {
            if (pool.unused.empty()) pool.unused.push_back(&pool.all.emplace_back(0));
            counter = pool.unused.back();
            pool.unused.pop_back();
            counter_.store(counter, std::memory_order_release);
        }
    }
    if (counter == &LifeToken::expired_) return {};
    return {counter, counter->load(std::memory_order_relaxed)};
}

void Tracked::Expire() {
    auto* counter = counter_.load(std::memory_order_acquire);
    counter_.store(&LifeToken::expired_, std::memory_order_relaxed);
    if (!counter || counter == &LifeToken::expired_) return;

    auto& pool = Immortal<CounterPool>();
    std::scoped_lock lock(pool.mutex);
    // Tokens that read 4 die as the count becomes 5, the number the next borrower's tokens carry.
    counter->store(counter->load(std::memory_order_relaxed) + 1, std::memory_order_relaxed);
    pool.unused.push_back(counter);
}

}  // namespace Orvane
