/*
 * Plays clips read from JSON in memory and checks the values they leave on transforms and
 * components after a given number of frames. Make stores the clip under the name its template
 * refers to, builds an object with one child and hands back the player, and StepFrames then moves
 * time on. The last test runs one looping clip through a TimelinePlayer and an Animator and
 * compares both with a phase worked out in double.
 */
#include "orvane/engine/animation/timeline_player.h"

#include <cmath>

#include <gmock/gmock.h>

#include "orvane/engine/animation/animator.h"
#include "orvane/engine/canvas/canvas_group.h"
#include "orvane/engine/particles/particle_system.h"

#include "support/expect_error.h"
#include "support/frames.h"
#include "support/memory_assets.h"
#include "support/near.h"

namespace Orvane {
namespace {

using namespace Testing;

struct Timeline : testing::Test {
    TimelinePlayer& Make(std::string clip) {
        assets.files["Show.anim"] = std::move(clip);
        return *assets
                    .Instantiate(R"({"components": {"TimelinePlayer": {"clip": "Show.anim"}},
                        "children": [{"name": "Glow", "rect": {},
                                      "components": {"ParticleSystem": {}, "CanvasGroup": {}}}]})")
                    .GetComponent<TimelinePlayer>();
    }
    MemoryAssets assets;
};

TEST_F(Timeline, WritesItsTracksAndRestsOnTheLastKeys) {
    // The track for Gone finds no such child, and the other tracks must play all the same.
    auto& player = Make(R"({"tracks": [
        {"property": "position", "keys": [[0, 1, 0, 0], [1, 5, 0, 8]]},
        {"path": "Gone", "property": "scale", "keys": [[0, 2, 2, 2]]},
        {"path": "Glow", "component": "CanvasGroup", "property": "alpha", "keys": [[0, 1], [1, 0]]},
        {"path": "Glow", "component": "ParticleSystem", "property": "startColor",
         "keys": [[0, 1, 0, 0, 1], [0.5, 0, 1, 0, 1]]}]})");
    const auto& glow = *player.transform().Find("Glow");
    player.Play();
    // A quarter of the way, x is 1 + 4 * 0.25 = 2. The colour's keys lie only half a second apart,
    // so its green is already at 0.5.
    StepFrames(1, 0.25f);
    EXPECT_THAT(player.transform().localPosition(), IsNear(Vector3(2, 0, 2)));
    EXPECT_EQ(glow.GetComponent<CanvasGroup>()->alpha(), 0.75f);
    EXPECT_EQ(glow.GetComponent<ParticleSystem>()->startColor.g, 0.5f);

    // 0.25 + 3 * 0.3 = 1.15 s, which is past the last key at 1 s.
    StepFrames(3, 0.3f);
    EXPECT_FALSE(player.isPlaying());
    EXPECT_THAT(player.transform().localPosition(), IsNear(Vector3(5, 0, 8)));
    // Play writes the first keys at once, since no frame is stepped before the check.
    player.Play();
    EXPECT_THAT(player.transform().localPosition(), IsNear(Vector3(1, 0, 0)));
}

TEST_F(Timeline, RefusesKeysOutOfOrderAndUnknownProperties) {
    // Make alone throws here, so the order of keys is judged on loading, before anything plays.
    EXPECT_ERROR(Make(R"({"tracks": [{"property": "scale", "keys": [[1, 0], [0, 1]]}]})"), Error,
                 "in order");
    EXPECT_ERROR(Make(R"({"tracks": [{"property": "spin", "keys": [[0, 1]]}]})").Play(),
                 MissingKeyError, "spin");
}

TEST(Playheads, KeepTheirPaceInALoopOfHours) {
    const PropertyTrack track{"", "", "position", {{0, 0}, {1, 1}}};
    const auto loop = std::make_shared<AnimationClip>(std::vector{track}, true);
    auto& animator = SceneObject::Create("Idle").AddComponent<Animator>();
    animator.layers = {{.name = "Base", .states = {{.name = "Idle", .clip = loop}}}};
    auto& timeline = SceneObject::Create("Glow").AddComponent<TimelinePlayer>();
    timeline.clip = loop;
    timeline.Play();
    Clock::SetTimeScale(3);
    Clock::SetPhysicsStep(1);

    // The sum is about 36000.3014 s, a phase of 0.3014. Floats near 36000 lie about 0.004 apart,
    // so a playhead that kept the whole time in a float would miss the tolerance of 1e-4.
    const int frames = 120'001;
    StepFrames(frames, 0.1f);
    // Ten hours and a little more, in frames each counted as 0.3000000119 s.
    const auto x = static_cast<float>(std::fmod(frames * static_cast<double>(0.1f * 3), 1));
    EXPECT_NEAR(animator.transform().position().x, x, 1e-4);
    EXPECT_NEAR(timeline.transform().position().x, x, 1e-4);
}

}  // namespace
}  // namespace Orvane
