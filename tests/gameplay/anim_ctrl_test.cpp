/*
 * Plays the states of a small animator through its control and checks the time returned, the speed
 * set and the state or position reached. Play with a time goes to a state and fits its clip to
 * that time; without one it sets a trigger that the next frame acts on.
 */
#include "orvane/gameplay/animation/anim_ctrl.h"

#include <gtest/gtest.h>

#include "support/frames.h"
#include "support/memory_assets.h"

namespace Orvane::AnimKit {
namespace {

struct AnimControl : testing::Test {
    AnimControl() {
        Testing::MemoryAssets assets;
        assets.files["Hit.anim"] =
            R"({"tracks": [{"property": "position", "keys": [[0, 0, 0, 0], [1, 4, 0, 0]]}]})";
        auto& hero = assets.Instantiate(R"({"components": {"Animator": {"layers": [{"name": "Base",
            "states": [{"name": "Idle"}, {"name": "Hit", "clip": "Hit.anim"}],
            "transitions": [{"to": "Idle", "trigger": "Rest"}, {"to": "Hit", "trigger": "Hit"}]}]}}})");
        control = &hero.AddComponent<AnimCtrl>();
        control->animator = hero.GetComponent<Animator>();
    }

    Handle<AnimCtrl> control;
};

TEST_F(AnimControl, StretchesAStateToTheWantedTime) {
    control->EnableAnim(false);
    // The clip lasts 1 s, so 2 s means half speed: after 4 * 0.25 s it is at 0.5 s, where x is 2
    // of 4.
    EXPECT_EQ(control->Play("Base.Hit", 2), 2);
    Testing::StepFrames(4, 0.25f);
    EXPECT_FLOAT_EQ(control->transform().localPosition().x, 2);

    EXPECT_EQ(control->Play("Base.Hit", 0), 1);
    EXPECT_EQ(control->animator->speed, 1);
    // A state without a clip and an unknown state end alike: the wanted time comes back and the
    // speed drops to 0, so it is set to 1 before each call.
    for (const auto* name : {"Idle", "Base.Nowhere"}) {
        control->SetSpeed(1);
        EXPECT_EQ(control->Play(name, 2), 2);
        EXPECT_EQ(control->animator->speed, 0);
    }
    EXPECT_EQ(control->animator->currentState().name, "Idle");

    // So short a time that the speed is no number.
    EXPECT_THROW(control->Play("Base.Hit", 1e-39f), ArgumentError);
    EXPECT_THROW(control->SetSpeed(NAN), ArgumentError);
    EXPECT_EQ(control->animator->speed, 0);
}

TEST_F(AnimControl, OnlyTheLastTriggerIsPending) {
    EXPECT_EQ(control->Play("Rest"), 0);
    // Replaces Rest, which is still unused as no frame has passed.
    EXPECT_EQ(control->Play("Hit"), 1);
    Testing::StepFrames();
    EXPECT_EQ(control->animator->currentState().name, "Hit");
}

}  // namespace
}  // namespace Orvane::AnimKit
