/*
 * Exercises pools of game objects copied from templates, reached through PoolMgr or PoolManager,
 * and the plain SampleObjectPool. Small components recycle themselves, or take another item,
 * inside their own enable and disable hooks, so a pool is entered again before its first call has
 * returned. Several hooks append to one shared log, whose exact text shows what ran and in which
 * order. Asynchronous copies and the destruction of objects need frames to complete, so tests call
 * StepFrames before they look at those results or at held references.
 */
#include <gmock/gmock.h>

#include "orvane/services/pools/recyclable_component.h"
#include "orvane/services/pools/sample_object_pool.h"

#include "support/expect_error.h"
#include "support/frames.h"
#include "support/test_content.h"

namespace Orvane::Pool {
namespace {

using namespace AssetsKit;
using namespace Testing;

// Tests compare the whole text, so a test that reads it counts on it being empty at its start or
// clears it first.
std::string calls;

struct Arrow : RecyclableComponent<Arrow> {
    void OnCreate() override { calls += "create "; }
    void OnRecycle() override { calls += "recycle "; }
    void OnDispose() override { calls += "dispose "; }
};
ORVANE_REGISTER(Arrow);

/// Goes back to its pool whenever it is switched off, as games often do.
struct Homing : Component {
    // Parking switches the object off, so this second Recycle arrives while the first is still
    // running.
    void OnDisabled() override { GetComponent<Arrow>()->Recycle(); }
};
ORVANE_REGISTER(Homing);

/// Goes straight back to its pool when it wakes without a target.
struct Seeker : Component {
    static inline bool hasTarget = true;
    // Runs inside the pool's Get, so the item is back in the pool before Get can return it.
    void OnEnabled() override {
        if (!hasTarget) GetComponent<Arrow>()->Recycle();
    }
};
ORVANE_REGISTER(Seeker);

/// As it wakes, takes another item from its own pool, and then goes back itself.
struct Greedy : Component {
    static inline bool isGreedy = false;
    static inline Arrow* taken = nullptr;
    void OnEnabled() override {
        // The flag is cleared before the nested Get below. The item which that Get wakes runs this
        // same hook, sees false and stays out, so the nesting ends after one level.
        if (!std::exchange(isGreedy, false)) return;
        taken = PoolMgr::GetPool<Arrow>(PoolType::Res, "Greedy.prefab")->Get();
        GetComponent<Arrow>()->Recycle();
    }
};
ORVANE_REGISTER(Greedy);

struct Wind : Core::SceneSingleton<Wind> {
    int speed = 0;
    ORVANE_DESCRIBE(Wind, (Component), (speed));
};
ORVANE_REGISTER(Wind);

struct Pools : testing::Test {
    Pools() {
        // Bare.prefab has no Arrow, so a pool of arrows cannot make an item from it. None.prefab,
        // used further down, is left out on purpose.
        content.Add("Arrow.prefab", R"({"components": {"Arrow": {}}})").Add("Bare.prefab", "{}");
        content.Add("Homing.prefab", R"({"components": {"Arrow": {}, "Homing": {}}})");
        content.Add("Seeker.prefab", R"({"components": {"Arrow": {}, "Seeker": {}}})");
        content.Add("Greedy.prefab", R"({"components": {"Arrow": {}, "Greedy": {}}})");
        content
            .Add("Wind.prefab",
                 R"({"components": {"DynamicLoadObject": {}, "Wind": {"speed": 7}}})")
            .Start();
    }
    TestContent content;
};

TEST_F(Pools, ParkUpToTheirMaximumAndHandTheSameObjectOutAgain) {
    // A maximum of one parked item makes the second release below overflow the pool.
    PoolMgr::InitializeDefaultSize(1, 1);
    const auto pool = PoolMgr::GetPool<Arrow>(PoolType::Res, "Arrow.prefab");
    // The key is already in use for Arrow, and asking for it with another item type gives no pool
    // instead of a wrongly typed one.
    EXPECT_FALSE(PoolMgr::GetPool<DynamicLoadObject>(PoolType::Res, "Arrow.prefab"));
    EXPECT_FALSE(PoolMgr::GetPool<Arrow>(PoolType::Object, "Other"));

    const Handle first = pool->Get();
    const Handle second = pool->Get();
    first->SetRecycleMode(RecycleMode::Recycle);
    first->Recycle();
    EXPECT_ERROR(pool->Release(*first), InvalidOperationError, "already been released");
    // The only place is taken by the first arrow, so this one is disposed of. It gets no recycle
    // call, which is why the log holds a single "recycle".
    pool->Release(*second);
    StepFrames();
    EXPECT_EQ(calls, "create create recycle dispose ");
    EXPECT_EQ(first->transform().path(), "PoolManager.prefab/Arrow.prefab/Object");
    // Two copies were made and one was destroyed, so one reference to the content is left. It goes
    // with the last copy at the end of the test.
    EXPECT_EQ(HeldReferences(), 1);

    EXPECT_EQ(first, pool->Get());
    // Clearing the pools must not touch an item that is handed out: it stays live and can still be
    // recycled afterwards.
    PoolMgr::ClearAllPool();
    StepFrames();
    EXPECT_TRUE(first->isLive());
    first->SetRecycleMode(RecycleMode::Destroy);
    first->Recycle();
    // Destruction is deferred, so the handle still holds until the next frame has run.
    EXPECT_TRUE(first);
    StepFrames();
    EXPECT_EQ(HeldReferences(), 0);
}

TEST_F(Pools, AnItemThatItsOwnHookReleasesAgainIsParkedOnce) {
    const auto pool = PoolMgr::GetPool<Arrow>(PoolType::Res, "Homing.prefab");
    auto* arrow = pool->Get();
    arrow->SetRecycleMode(RecycleMode::Recycle);
    arrow->Recycle();
    // Were the arrow parked twice, the count would be 2 and the two calls of Get below would hand
    // the same object to two owners.
    EXPECT_EQ(pool->inacitveCount(), 1);
    EXPECT_NE(pool->Get(), pool->Get());
}

TEST_F(Pools, HandOutNoItemThatWakingSentBack) {
    // Both ways of getting an item, on one store of parked items.
    const auto pool = PoolManager::Instance()->GetPool<Arrow, AsyncResPool<Arrow>>(
        PoolType::AsyncRes, "Seeker.prefab");
    auto* arrow = pool->Get();
    arrow->SetRecycleMode(RecycleMode::Recycle);
    arrow->Recycle();
    // From here each waking arrow sends itself back, so Get has to notice that the item it just
    // enabled is no longer its to give.
    Seeker::hasTarget = false;
    EXPECT_EQ(pool->Get(), nullptr);
    std::vector<Arrow*> received;
    pool->Get([&](Arrow* taken, const CallbackParams&) { received.push_back(taken); });
    StepFrames();
    EXPECT_THAT(received, testing::ElementsAre(nullptr));
    // The refused item is still parked, and parked once, after both failed attempts.
    EXPECT_EQ(pool->inacitveCount(), 1);

    Seeker::hasTarget = true;
    EXPECT_EQ(pool->Get(), arrow);
    EXPECT_NE(pool->Get(), arrow);
}

TEST_F(Pools, AWakingItemThatTakesFromItsOwnPoolIsHandedOutToNobodyElse) {
    const auto pool = PoolMgr::GetPool<Arrow>(PoolType::Res, "Greedy.prefab");
    // Both are taken before either is recycled, so they are two different objects.
    const std::vector<Handle<Arrow>> items = {pool->Get(), pool->Get()};
    for (const auto& item : items) {
        item->SetRecycleMode(RecycleMode::Recycle);
        item->Recycle();
    }
    // The last one parked wakes first, and takes the other.
    Greedy::isGreedy = true;
    // With items 0 and 1 parked in that order, this call wakes item 1, whose hook takes item 0 and
    // then recycles item 1. Nothing is left to return here, item 0 belongs to the hook, and the
    // next Get finds item 1 parked.
    EXPECT_EQ(pool->Get(), nullptr);
    EXPECT_EQ(Greedy::taken, items[0].get());
    EXPECT_EQ(pool->Get(), items[1]);
    EXPECT_THAT(pool->Get(), testing::AllOf(testing::Ne(items[0]), testing::Ne(items[1])));
}

TEST_F(Pools, AnAsynchronousOneServesReleasedItemsAndReportsAFailedMaking) {
    const auto poolOf = [](const char* key) {
        return PoolManager::Instance()->GetPool<Arrow, AsyncResPool<Arrow>>(PoolType::AsyncRes,
                                                                            key);
    };
    std::vector<Arrow*> received;
    const auto receive = [&](Arrow* arrow, const CallbackParams& args) {
        received.push_back(arrow);
        // The caller's arguments must arrive as the same type they were passed in: the cast to a
        // reference throws std::bad_cast on any other.
        EXPECT_EQ((dynamic_cast<AsyncCallbackParams<int, int, char>&>(*args).arg2), 2);
    };
    const auto args = std::make_shared<AsyncCallbackParams<int, int, char>>(1, 2, 'c');

    poolOf("Arrow.prefab")->Get(receive, args);
    // The callback is not run from within Get, so a caller may finish its own setup first.
    EXPECT_TRUE(received.empty());
    StepFrames(5);
    received.at(0)->Recycle();
    poolOf("Arrow.prefab")->Get(receive, args);
    poolOf("Bare.prefab")->Get(receive, args);
    const auto failing = poolOf("None.prefab")->GetAwaitable();
    StepFrames(5);
    // The second entry equals the first because the recycled arrow is served again, and the third
    // is null because Bare.prefab yields no Arrow. Callbacks learn of a failure by null, while the
    // awaitable below rethrows the error.
    EXPECT_THAT(received, testing::ElementsAre(received[0], received[0], nullptr));
    EXPECT_ERROR(AsyncKit::Awaiter(failing).GetResult(), InvalidOperationError,
                 "CreateFunc did not return");
}

TEST_F(Pools, ACopyMadeForAnAsynchronousPoolThatHasGoneIsDestroyed) {
    std::vector<Arrow*> received;
    PoolManager::Instance()
        ->GetPool<Arrow, AsyncResPool<Arrow>>(PoolType::AsyncRes, "Arrow.prefab")
        ->Get([&](Arrow* arrow, const CallbackParams&) { received.push_back(arrow); });
    const auto awaited =
        PoolManager::Instance()
            ->GetPool<Arrow, AsyncResPool<Arrow>>(PoolType::AsyncRes, "Arrow.prefab")
            ->GetAwaitable();
    // As a change of scene does, while both copies are still being made.
    PoolMgr::ClearAllPool();
    StepFrames(5);
    // A waiting callback is still called, with null, and an awaiter sees a cancellation. Neither
    // is left waiting for a pool that no longer exists.
    EXPECT_THAT(received, testing::ElementsAre(nullptr));
    EXPECT_THROW(AsyncKit::Awaiter(awaited).GetResult(), CancelledError);
    StepFrames();
    EXPECT_EQ(calls, "create create dispose dispose ");
    EXPECT_EQ(HeldReferences(), 0);
}

TEST_F(Pools, AnItemOfAnotherClassThanAskedGoesBackToItsAsynchronousPool) {
    struct HeavyArrow : Arrow {};
    const auto pool = PoolManager::Instance()->GetPool<Arrow, AsyncResPool<Arrow>>(
        PoolType::AsyncRes, "Arrow.prefab");
    std::vector<HeavyArrow*> received;
    // Two rounds show that the unsuitable arrow is reused: had the first been lost, the second
    // round would make another and totalCount would be 2.
    for (int i = 0; i < 2; ++i) {
        pool->Get<HeavyArrow>(
            [&](HeavyArrow* arrow, const CallbackParams&) { received.push_back(arrow); });
        StepFrames(5);
    }
    EXPECT_THAT(received, testing::ElementsAre(nullptr, nullptr));
    EXPECT_EQ(pool->totalCount(), 1);
    EXPECT_EQ(pool->inacitveCount(), 1);
}

TEST_F(Pools, AManagerComesFromItsTemplate) {
    // The member's default is 0, so 7 can only have come from Wind.prefab.
    EXPECT_EQ(Wind::Instance()->speed, 7);
}

/// Releases its partner along with itself, as an item made of several pooled parts does.
struct Pair : IPoolable {
    static inline std::function<void(std::shared_ptr<Pair>)> release;
    void OnCreate() override { calls += 'c'; }
    void OnGet() override {}
    void OnRelease() override {
        // The partner is cleared before it is released, so a pair that is parked and handed out
        // again carries no old partner.
        if (partner) release(std::exchange(partner, nullptr));
    }
    void OnDestroy() override { calls += 'd'; }
    std::shared_ptr<Pair> partner;
};

TEST(SampleObjectPool, ParksNoMoreThanItsMaximumWhenAHookReleasesAnother) {
    SampleObjectPool<Pair> pool(0, 1);
    Pair::release = [&](std::shared_ptr<Pair> item) { pool.Release(std::move(item)); };
    const auto first = pool.Get();
    first->partner = pool.Get();
    calls.clear();
    // Releasing the first also releases its partner from inside OnRelease. The pool has room for
    // one, so exactly one of the two is destroyed. A check for room made before the hook would be
    // out of date after it.
    pool.Release(first);
    EXPECT_EQ(calls, "d");
    for (const auto& item : {pool.Get(), pool.Get()}) EXPECT_FALSE(item->partner);
    // One Get reuses the parked pair and the other has to create one, which adds the single "c".
    EXPECT_EQ(calls, "dc");
}

TEST(SampleObjectPool, DropsWhatDoesNotFit) {
    struct Note : IPoolable {
        void OnCreate() override { calls += 'c'; }
        void OnGet() override { calls += 'g'; }
        void OnRelease() override { calls += 'r'; }
        void OnDestroy() override { calls += 'd'; }
    };
    SampleObjectPool<Note> pool(1, 1);
    // Both notes are out before the first is released. The log then reads "cgcg" for the two gets,
    // "r" for the one that is parked and "d" for the one that finds no room. Clear adds the last
    // "d", and the refused null adds nothing.
    for (const auto& note : {pool.Get(), pool.Get()}) pool.Release(note);
    EXPECT_ERROR(pool.Release(nullptr), NullError, "item");
    pool.Clear();
    EXPECT_EQ(calls, "cgcgrdd");
    // A cleared pool stays usable: it makes a new note and parks it.
    pool.Release(pool.Get());
    EXPECT_EQ(calls, "cgcgrddcgr");
}

}  // namespace
}  // namespace Orvane::Pool
