/*
 * Checks that systems stay locked until their condition holds, and are then initialised once and
 * announced. The condition compares a shared level with the one a system needs, so a test raises
 * the level, starts an unlocking try and steps frames. Initialisation is a coroutine spread over
 * frames, which leaves room for a second try to overlap it, or for the system to be destroyed or
 * to throw halfway. The words gathered in a shared string show how far each system got.
 */
#include "orvane/services/unlocks/system_manager.h"

#include <gmock/gmock.h>

#include "support/frames.h"
#include "support/log_capture.h"

namespace Orvane {
namespace {

int level = 1;
std::string calls;

template <class Base, int neededLevel>
struct Feature : Base {
    bool IsUnlockConditionValid() override { return level >= neededLevel; }
    Routine OnInit() override {
        calls += Format("init{0} ", neededLevel);
        // Spending a frame here keeps the system half initialised while a second try runs.
        co_yield nextFrame;
    }
    Routine OnInitComplete() override {
        calls += Format("done{0} ", neededLevel);
        co_return;
    }
};

struct Bag : Feature<SystemLockableSingleton<Bag>, 1> {};
struct Shop : Feature<SystemLockableSceneSingleton<Shop>, 2> {};

TEST(SystemManager, ASystemIsInitialisedOnceWhenItsConditionHolds) {
    SystemManager::onSystemUnlock().Add([](ISystemUnlocker&) { calls += "announced "; });
    const auto bag = Bag::Instance().Init(Core::AsyncProcess());
    EXPECT_FALSE(bag.IsDone());
    // Still locked at level 1, so Init is done at once without running OnInit.
    EXPECT_TRUE(Shop::Instance()->Init(Core::AsyncProcess()).IsDone());
    Scheduler::Start(SystemManager::TryUnlockSystems());
    Testing::StepFrames();
    EXPECT_TRUE(bag.IsDone());
    EXPECT_EQ(SystemManager::GetUnlockedSystems().size(), 1);

    level = 2;
    Scheduler::Start(SystemManager::TryUnlockSystems());
    // Two tries overlap on purpose: "init2" must still appear once. Bag, unlocked by its own Init,
    // is not announced.
    Scheduler::Start(SystemManager::TryUnlockSystems());
    Testing::StepFrames(2);
    EXPECT_EQ(calls, "init1 done1 init2 done2 announced ");
    EXPECT_TRUE(SystemManager::GetUnlockedSystems().contains("Orvane.Shop"));
}

// Unlocks at level 3, and goes or raises as it initialises.
template <class Self>
struct Broken : SystemLockableSceneSingleton<Self> {
    bool IsUnlockConditionValid() override { return level >= 3; }
    Routine OnInit() override {
        calls += "init3 ";
        co_yield nextFrame;
        // Whichever way this fails, neither "after" nor "done3" may follow.
        Self::Fail(*this);
        co_yield nextFrame;
        calls += "after ";
    }
    Routine OnInitComplete() override {
        calls += "done3 ";
        co_return;
    }
};
struct Gone : Broken<Gone> {
    static void Fail(Component& system) { Destroy(system.sceneObject()); }
};
struct Raising : Broken<Raising> {
    static void Fail(Component&) { throw Error("no key"); }
};

TEST(SystemManager, ASystemThatGoesOrRaisesWhileItUnlocksEndsOnlyItsOwnTry) {
    const Testing::LogCapture log;
    level = 1;
    SystemManager::onSystemUnlock().Add([](ISystemUnlocker&) { calls += "announced "; });
    EXPECT_TRUE(Gone::Instance()->Init(Core::AsyncProcess()).IsDone());
    EXPECT_TRUE(Raising::Instance()->Init(Core::AsyncProcess()).IsDone());
    // Shop comes after the two that fail, so its "done2" shows that the try went on past them.
    EXPECT_TRUE(Shop::Instance()->Init(Core::AsyncProcess()).IsDone());
    level = 3;
    Scheduler::Start(SystemManager::TryUnlockSystems());
    Testing::StepFrames(8);
    EXPECT_FALSE(Gone::Instance());
    EXPECT_EQ(calls, "init3 init3 init2 done2 announced ");
    EXPECT_THAT(log.errors(), testing::ElementsAre(testing::HasSubstr("no key")));
}

}  // namespace
}  // namespace Orvane
