// Runs under ThreadSanitizer.
#include <thread>

#include <gmock/gmock.h>

#include "orvane/base/lifetime/event.h"
#include "orvane/base/lifetime/locked_event.h"

#include "support/expect_error.h"

namespace Orvane {
namespace {

// Derives from Tracked, which is what lets a Handle or Delegate made from a plain pointer notice
// that the object has died. Add and Subtract share one signature, so two delegates on the same
// Counter can differ by method alone.
struct Counter : Tracked {
    void Add(int amount) { total += amount; }
    void Subtract(int amount) { total -= amount; }
    int total = 0;
};

TEST(Handle, TellsNeverSetFromDestroyedAlsoWhenItsCounterIsReused) {
    auto counter = std::make_unique<Counter>();
    const Handle<Counter> handle = counter.get();
    EXPECT_TRUE(handle);

    counter.reset();
    // The new Counter may land where the first one was, yet the old handle must neither come back
    // to life nor equal the successor.
    counter = std::make_unique<Counter>();
    const Handle<Counter> successor = counter.get();

    EXPECT_FALSE(handle);
    EXPECT_TRUE(handle.isSet());
    EXPECT_NE(handle, successor);
    EXPECT_ERROR(handle->Add(1), NullError, "Counter was used after it was destroyed");
    EXPECT_ERROR(Handle<Counter>()->Add(1), NullError, "never set");
}

TEST(Delegate, ComparesByObjectAndMethodAndALambdaByItsCopies) {
    Counter a;
    Counter b;
    EXPECT_EQ(Delegate(&a, &Counter::Add), Delegate(Handle(&a), &Counter::Add));
    EXPECT_NE(Delegate(&a, &Counter::Add), Delegate(&b, &Counter::Add));
    EXPECT_NE(Delegate(&a, &Counter::Add), Delegate(&a, &Counter::Subtract));

    const auto lambda = [](const std::string&) {};
    const Action<std::string> first = lambda;
    // The detour through another Action type copies the delegate and so keeps its identity.
    // Wrapping the same lambda a second time makes a new one that equals nothing else.
    EXPECT_EQ(first, Action<std::string>(Action<const std::string&>(first)));
    EXPECT_NE(first, Action<std::string>(lambda));
}

TEST(Delegate, IsSkippedOnceItsObjectIsGoneAndKeepsItDuringTheCall) {
    auto shared = std::make_shared<int>(7);
    const std::weak_ptr watcher = shared;
    // The lambda drops the last outside reference to its own owner. The watcher is still alive at
    // that point because the call itself holds the owner; once it returns the owner dies, and
    // later calls yield false instead of failing.
    const Delegate<bool()> survives{shared, [&] {
                                        shared.reset();
                                        return !watcher.expired();
                                    }};
    EXPECT_TRUE(survives());
    EXPECT_FALSE(survives);
    EXPECT_FALSE(survives());
}

TEST(Event, CallsThoseWhoListenedWhenTheCallBegan) {
    auto event = std::make_unique<Event<>>();
    std::string calls;
    const Action<> second = [&] { calls += 'b'; };
    event->Add([&] {
        calls += 'a';
        event->Remove(second);
        // Added during the first call, this runs in the second one and destroys the event in
        // mid-call. The listener after it must still run, which gives the final "c".
        event->Add([&] { event.reset(); });
        event->Add([&] { calls += 'c'; });
    });
    event->Add(second);

    (*event)();
    EXPECT_EQ(calls, "ab");
    (*event)();
    EXPECT_EQ(calls, "abac");
}

TEST(Event, RemovesOneOfTwoEqualListenersAndForgetsDeadOnes) {
    Event<int> event;
    Counter counter;
    event.Add(&counter, &Counter::Add);
    event.Add(&counter, &Counter::Add);
    event.Remove(&counter, &Counter::Add);
    {
        Counter gone;
        event.Add(&gone, &Counter::Add);
    }
    event(5);
    EXPECT_EQ(counter.total, 5);
    EXPECT_EQ(event.size(), 1);
}

/// Takes a listener out of its event when it dies, as the owner of a follower or a panel may.
struct Leaver {
    LockedEvent<>& event;
    Action<> other;
    // Calls back into the event from whichever operation destroys the listener. If that operation
    // still held the event's lock, Remove would wait for it forever.
    ~Leaver() { event.Remove(other); }
};

TEST(LockedEvent, LetsGoOfAListenerOnlyOutsideItsLock) {
    using Drop = std::function<void(LockedEvent<>&, std::shared_ptr<int>&)>;
    struct Way {
        std::string name;
        Drop drop;
        std::size_t left;
    };
    // The jthread in the first way is a temporary that joins at the end of its statement, so Clear
    // has finished before the size is read.
    const std::vector<Way> ways = {
        {"Clear on another thread",
         [](auto& event, auto&) { std::jthread([&] { event.Clear(); }); }, 0},
        {"CallAndClear", [](auto& event, auto&) { event.CallAndClear(); }, 0},
        {"a listener that clears",
         [](auto& event, auto&) {
             event.Add([&event] { event.Clear(); });
             event();
         },
         0},
        {"the sweep of the gone",
         [](auto& event, auto& owner) {
             // Without its owner the first listener counts as gone, and the next Add sweeps it
             // out. Its Leaver then removes the other listener, so just the new one is left.
             owner.reset();
             event.Add([] {});
         },
         1},
    };
    for (const auto& [name, drop, left] : ways) {
        LockedEvent<> event;
        const Action<> other = [] {};
        auto owner = std::make_shared<int>();
        // The event holds the only copy.
        event.Add(Action<>(owner, [leaver = std::make_shared<Leaver>(event, other)] {}));
        event.Add(other);
        drop(event, owner);
        EXPECT_EQ(event.size(), left) << name;
    }
}

}  // namespace
}  // namespace Orvane
