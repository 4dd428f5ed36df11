/*
 * Checks how an Animator chooses and mixes clips, by reading nothing but the x position of its
 * object. Hero builds two layers whose clips each move x through a range of their own, and XAfter
 * steps quarter seconds and returns x, so one number tells both the state and the progress in it.
 */
#include "orvane/engine/animation/animator.h"

#include "support/expect_error.h"
#include "support/frames.h"
#include "support/log_capture.h"
#include "support/memory_assets.h"

namespace Orvane {
namespace {

using namespace Testing;

/// Moves x from `from` to `from` + 1 in a second.
std::shared_ptr<AnimationClip> Slide(float from) {
    const PropertyTrack track{"", "", "position", {{0, from}, {1, from + 1}}};
    return std::make_shared<AnimationClip>(std::vector{track}, false);
}

Animator& Hero() {
    MemoryAssets().Instantiate(R"({"name": "Hero", "components": {"Animator": {"layers": [
        {"name": "Base", "states": [{"name": "Idle"}, {"name": "Run"}, {"name": "Hit"}],
         "transitions": [{"to": "Hit", "trigger": "hit"},
                         {"from": "Hit", "to": "Idle", "atEnd": true},
                         {"from": "Idle", "to": "Run", "parameter": "pace", "atLeast": 2}]},
        {"name": "Lean", "weight": 0, "states": [{"name": "Far"}]}]}}})");
    auto& animator = *SceneObject::Find("Hero")->GetComponent<Animator>();
    // Counts on across the layers: Idle starts at 0, Run at 10, Hit at 20 and Far at 30.
    float from = 0;
    for (auto& layer : animator.layers) {
        for (auto& state : layer.states) state.clip = Slide(std::exchange(from, from + 10));
    }
    return animator;
}

float XAfter(const Animator& animator, int quarterSeconds) {
    StepFrames(quarterSeconds, 0.25f);
    return animator.transform().position().x;
}

TEST(Animator, FollowsParametersTriggersAndTheEndOfAClip) {
    auto& animator = Hero();
    animator.SetParameter("pace", 1);
    EXPECT_EQ(XAfter(animator, 2), 0.5f);
    animator.SetParameter("pace", 2);
    // The change of state and the first step of the new clip fall into the same frame, hence 10.25
    // and not 10.
    EXPECT_EQ(XAfter(animator, 1), 10.25f);
    animator.SetTrigger("hit");
    EXPECT_EQ(XAfter(animator, 4), 21);
    EXPECT_EQ(XAfter(animator, 1), 0.25f);
}

TEST(Animator, PlaysByNameAtItsSpeedAndBlendsLayers) {
    auto& animator = Hero();
    animator.speed = 0.5f;
    animator.Play("Base.Run", 0, 0.5f);
    const LogCapture log;
    animator.Play("Far");  // Of the other layer.
    EXPECT_THAT(log.warnings(), testing::ElementsAre(testing::HasSubstr("Hero has no state Far")));
    // Run starts halfway at 10.5, and two quarter seconds at half speed add 0.25. The failed Play
    // changed nothing.
    EXPECT_EQ(XAfter(animator, 2), 10.75f);
    animator.SetLayerWeight(1, 0.5f);
    // Far has been running at weight 0 all along: four steps at half speed bring it to 30.5, while
    // Run has reached 11.
    EXPECT_EQ(XAfter(animator, 2), (11 + 30.5f) / 2);
    EXPECT_THROW(animator.SetLayerWeight(2, 1), RangeError);
}

TEST(Animator, NeverBlendsAWeightBeyondOne) {
    auto& animator = Hero();
    EXPECT_ERROR(animator.SetLayerWeight(1, NAN), ArgumentError, "weight cannot be NaN");
    EXPECT_ERROR(animator.Play("Run", 0, INFINITY), ArgumentError, "share of a clip");
    animator.layers[1].weight = 4;
    // A weight of 4 counts as 1, so only Far shows. Its clip ends at 31 after four frames and
    // holds there, as it does not loop.
    for (int frame = 0; frame < 12; ++frame) {
        EXPECT_EQ(XAfter(animator, 1), 30 + 0.25f * std::min(frame + 1, 4)) << frame;
    }
}

}  // namespace
}  // namespace Orvane
