/*
 * Checks the rules by which a holder of combined state flags gains and loses states. The free
 * functions read and write the flags through the holder and take the rules from its helper, then
 * report each change to its callbacks. Hero writes those calls into one string, so a test can
 * compare both the flags and the order of events.
 */
#include "orvane/core/states/state.h"

#include <functional>

#include "support/log_capture.h"

namespace Orvane::Core {
namespace {

using namespace testing;
using namespace Testing;

using namespace StateKit::IStateExtend;

// Each state but Calm has a bit of its own, so several fit into one value; Calm has none and
// cannot be told from holding nothing.
enum Condition : int { Calm = 0, Moving = 1, Stunned = 2, Burning = 4, Wet = 8 };
ORVANE_DESCRIBE_ENUM(Condition, Calm, Moving, Stunned, Burning, Wet)

struct Hero : StateKit::IState<Condition> {
    Condition State() const override { return held; }
    void SetState(Condition state) override { held = state; }
    StateKit::StateHelper<Condition>& StateHelper() override { return rules; }
    void OnAddStateSuccess(Condition state, const Values&) override {
        calls += Format("+{0}", state);
    }
    void OnRemoveStateSuccess(Condition state, const Values&) override {
        calls += Format("-{0}", state);
        // The hook is emptied before it is called, so a removal it makes itself does not run it
        // again.
        if (onRemoved) std::exchange(onRemoved, nullptr)();
    }

    Condition held{};
    StateKit::StateHelper<Condition> rules{*this};
    std::string calls;
    std::function<void()> onRemoved;
};

TEST(States, ExclusionWorksOneWayAndRemoveAllClearsEveryState) {
    LogUtil::Open();
    const LogCapture log;
    Hero hero;
    AddMutex(hero, Stunned, Moving);
    AddMutex(hero, Stunned, Wet);
    // Moving was there before Stunned, so the rule does not stop Stunned. Wet gets in as well: the
    // first rule given for Stunned is the one that holds.
    EXPECT_TRUE(AddStation(hero, Moving) && AddStation(hero, Stunned) && AddStation(hero, Wet));
    EXPECT_TRUE(RemoveStation(hero, Moving));
    EXPECT_FALSE(RemoveStation(hero, Moving) || AddStation(hero, Moving));
    EXPECT_THAT(log.lines(), ElementsAre(HasSubstr(":Stunned 互斥，不能添加状态：Moving")));
    RemoveAllStation(hero);
    EXPECT_EQ(hero.held, 0);
    // Clearing everything makes no calls, so neither Stunned nor Wet is reported as removed.
    EXPECT_EQ(hero.calls, "+Moving+Stunned+Wet-Moving");
}

TEST(States, StackAndReplace) {
    Hero hero;
    AddStackable(hero, Burning);
    AddCoexist(hero, Wet, Burning, Moving);
    EXPECT_TRUE(AddStation(hero, Burning) && AddStation(hero, Burning) && AddStation(hero, Wet));
    EXPECT_FALSE(AddStation(hero, Wet));
    EXPECT_EQ(hero.held, Wet);
    // Burning was added twice, but Wet replaces it with a single removal, reported before Wet
    // itself.
    EXPECT_EQ(hero.calls, "+Burning+Burning-Burning+Wet");
}

TEST(States, AListenerOfAReplacedStateMayRemoveTheOneThatReplacesIt) {
    Hero hero;
    AddCoexist(hero, Wet, Burning);
    AddStation(hero, Burning);
    // Wet is already held when Burning's removal is reported, so the listener can take it away.
    // The add then returns false and reports no "+Wet".
    hero.onRemoved = [&] { RemoveStation(hero, Wet); };
    EXPECT_FALSE(AddStation(hero, Wet));
    EXPECT_EQ(hero.held, 0);
    EXPECT_EQ(hero.calls, "+Burning-Burning-Wet");
}

TEST(States, AStateOfValueZeroIsAlwaysAddedAndChangesNothingButTheCall) {
    Hero hero;
    EXPECT_TRUE(AddStation(hero, Calm));
    EXPECT_TRUE(AddStation(hero, Moving) && AddStation(hero, Calm));
    EXPECT_FALSE(ContainsState(hero, Calm) || RemoveStation(hero, Calm));
    EXPECT_EQ(hero.held, Moving);
    EXPECT_EQ(hero.calls, "+Calm+Moving+Calm");
}

}  // namespace
}  // namespace Orvane::Core
