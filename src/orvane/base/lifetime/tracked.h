#pragma once

#include <atomic>
#include <cstdint>

namespace Orvane {

/// Tells whether a Tracked object still lives, at the cost of a load and a compare.
class LifeToken {
public:
    /// The token of nothing: never alive.
    LifeToken() = default;

    bool isAlive() const { return counter_->load(std::memory_order_relaxed) == generation_; }
    bool operator==(const LifeToken&) const = default;

private:
    friend class Tracked;
    using Counter = std::atomic<std::uint64_t>;

    LifeToken(const Counter* counter, std::uint64_t generation)
        : counter_(counter), generation_(generation) {}

    static Counter expired_;

    const Counter* counter_ = &expired_;
    std::uint64_t generation_ = 1;
};

/// Base of objects that handles, delegates and routines may point to without owning them.
/// A copy is a new object: what pointed to the original still does.
///
/// Tokens may be taken and tested on any thread, but only the thread that ends the object's life
/// can rely on the answer. Across threads, share the object instead.
class Tracked {
public:
    virtual ~Tracked() { Expire(); }

    LifeToken lifeToken() const;

protected:
    Tracked() = default;
    Tracked(const Tracked&) {}
    Tracked& operator=(const Tracked&) { return *this; }

    /// Ends the object's life for its observers before its memory goes.
    void Expire();

private:
    /// Borrowed from a process-wide pool when the first token is taken.
    mutable std::atomic<LifeToken::Counter*> counter_ = nullptr;
};

}  // namespace Orvane
