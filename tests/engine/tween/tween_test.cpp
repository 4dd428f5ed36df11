/*
 * Runs tweens by stepping frames of a chosen length, and checks the values they hand out, the
 * calls of their listeners and whether their handles are still alive. Most frames last 0.25 or 0.5
 * s, which floats hold exactly, so that results can be compared for equality. A handle turns false
 * once its tween is killed, which happens by itself at the end unless SetAutoKill(false) keeps it.
 */
#include <functional>

#include <gmock/gmock.h>

#include "orvane/engine/tween/tweens.h"

#include "support/frames.h"
#include "support/log_capture.h"
#include "support/near.h"

namespace Orvane {
namespace {

using namespace Testing;

TEST(Tween, WaitsEasesAndEndsExactlyOnItsValue) {
    std::vector<float> values;
    std::string calls;
    const auto tween = Tweens::Between(0.0f, 8.0f, 1, [&](float value) { values.push_back(value); })
                           .SetDelay(0.75f)
                           .OnStart([&] { calls += "start "; })
                           .OnComplete([&] { calls += "end "; });
    StepFrames(6, 0.5f);
    // The steps land 0.25, 0.75 and 1.25 s after the delay. The default ease slows towards the
    // end: 1 - (1 - 0.25)^2 = 0.4375, and 0.4375 * 8 = 3.5. The third step overshoots and is held
    // at 8.
    EXPECT_THAT(values, testing::ElementsAre(3.5f, 7.5f, 8));
    EXPECT_EQ(calls, "start end ");
    EXPECT_FALSE(tween);
}

TEST(Tween, OneOfHoursEndsInTheFrameInWhichItsTimeIsUp) {
    const int start = Clock::frame();
    std::vector<int> ends;
    const auto end = [&] { ends.push_back(Clock::frame() - start); };
    // 3600 s take 216'000 frames of 1/60 s; the next tween, at 100 times the pace, needs 360 s, or
    // 21'600 frames. Near 3600 a float addition can be off by 0.0001 s, so a plain float sum of
    // frame times would miss the exact frame.
    Tweens::Between(0.0f, 1.0f, 3600, [](float) {}).SetEase(Ease::Linear).OnComplete(end);
    Tweens::Between(0.0f, 1.0f, 36'000, [](float) {}).SetTimeScale(100).OnComplete(end);
    // One of no length ends at its next step, from wherever it rests.
    const auto none = Tweens::Between(0.0f, 1.0f, -1, [](float) {}).OnComplete(end);
    none.RestAt(0.5f);
    none.PlayForward();
    for (int frame = 0; frame < 216'001; ++frame) StepFrames();
    // A frame of 1/60 s is counted as 0.0166666675 s, which the ends allow for.
    EXPECT_THAT(ends, testing::ElementsAre(1, 21'600, 216'000));
}

TEST(Tween, OnlyAnUnscaledOneRunsWhileTimeStands) {
    auto& a = SceneObject::Create("A").transform();
    auto& b = SceneObject::Create("B").transform();
    Tweens::Move(a, {4, 0, 0}, 1);
    Tweens::Move(b, {4, 0, 0}, 1).SetUnscaled().SetEase(Ease::Linear);
    Clock::SetTimeScale(0);
    StepFrames(1, 0.5f);
    EXPECT_EQ(a.position().x, 0);
    EXPECT_EQ(b.position().x, 2);
}

TEST(Tween, OneThatIsKeptPlaysBothWays) {
    auto& door = SceneObject::Create("Door").transform();
    const auto tween = Tweens::Scale(door, Vector3(3), 1).SetEase(Ease::Linear).SetAutoKill(false);
    StepFrames(3, 0.5f);
    tween.PlayBackwards();
    StepFrames(1, 0.5f);
    EXPECT_EQ(door.localScale().x, 2);
    // Restart and Kill(true) apply their values at once, with no frame in between: back to the
    // start at 1, then on to the end at 3.
    tween.Restart();
    EXPECT_EQ(door.localScale().x, 1);
    tween.Kill(true);
    EXPECT_EQ(door.localScale().x, 3);
}

TEST(Tween, EndsWithoutCompletingWhenKilledDestroyedOrFailing) {
    const LogCapture log;
    const auto fail = [] { ADD_FAILURE() << "completed"; };
    auto& killed = SceneObject::Create("Killed").transform();
    auto& doomed = SceneObject::Create("Doomed");
    Tweens::Move(killed, Vector3(1), 1).OnComplete(fail);
    Tweens::Move(doomed.transform(), Vector3(1), 1).OnComplete(fail);
    // The braces pair the callback with an owner, so that this tween too ends when doomed is
    // destroyed.
    Tweens::Between(0.0f, 1.0f, 1, {&doomed, [](float) {}}).OnComplete(fail);
    Tween::Start(1, [](float) { throw Error("snapped"); }).OnComplete(fail);
    Tween::KillAllOf(killed);
    Destroy(doomed);
    StepFrames(4, 0.5f);
    // One error over four frames: the first throw ends the tween, so its callback is not run
    // again.
    EXPECT_THAT(log.errors(), testing::ElementsAre("A tween: snapped"));
}

TEST(Tween, CompletesOnceWhenItsOwnListenerKillsItCompleted) {
    std::string calls;
    Tween tween;
    // The condition still holds in the update of the jump to the end.
    tween = Tween::Start(1, [](float) {})
                .OnUpdate([&] {
                    calls += "u";
                    if (tween.progress() >= 0.5f) tween.Kill(true);
                })
                .OnComplete([&] { calls += "C"; });
    StepFrames(4, 0.25f);
    // The steps at 0.25 and 0.5 give two updates. Kill(true) then jumps to the end and updates
    // once more, where the nested Kill(true) must neither recurse nor complete a second time.
    EXPECT_EQ(calls, "uuuC");
    EXPECT_FALSE(tween);
}

TEST(Tween, GoesOnAsTheListenersOfItsLastStepAsk) {
    struct Case {
        std::string name;
        std::function<void(const Tween&)> act;
        bool completes;
        bool isPlaying;
        float progress;
        /// When it kills itself at its end, and when it is kept.
        std::array<bool, 2> isAlive;
    };
    const std::vector<Case> cases = {
        {"restart", [](auto& tween) { tween.Restart(); }, false, true, 0.25f, {true, true}},
        {"reverse", [](auto& tween) { tween.PlayBackwards(); }, false, true, 0.75f, {true, true}},
        {"rest halfway", [](auto& tween) { tween.RestAt(0.5f); }, false, false, 0.5f, {true, true}},
        {"pause", [](auto& tween) { tween.Pause(); }, true, false, 1, {false, true}},
        {"kill", [](auto& tween) { tween.Kill(); }, false, false, 1, {false, false}},
        {"kill completed", [](auto& tween) { tween.Kill(true); }, true, false, 1, {false, false}},
    };
    for (const bool killsItself : {true, false}) {
        for (const auto& [name, act, completes, isPlaying, progress, isAlive] : cases) {
            const auto trial = name + (killsItself ? "" : " when kept");
            int completions = 0;
            Tween tween;
            tween = Tween::Start(1, [](float) {})
                        .SetEase(Ease::Linear)
                        .SetAutoKill(killsItself)
                        .OnUpdate([&, done = false]() mutable {
                            // The fourth frame of 0.25 s gets here, and the fifth shows how the
                            // tween went on: at 0.25 after a restart, at 0.75 in reverse. The done
                            // flag holds act to one call, even if act itself brings another update
                            // at 1.
                            if (tween.progress() == 1 && !std::exchange(done, true)) act(tween);
                        })
                        .OnComplete([&] { ++completions; });
            StepFrames(5, 0.25f);
            EXPECT_EQ(completions, completes ? 1 : 0) << trial;
            EXPECT_EQ(tween.isPlaying(), isPlaying) << trial;
            EXPECT_EQ(tween.progress(), progress) << trial;
            EXPECT_EQ(bool(tween), isAlive[killsItself ? 0 : 1]) << trial;
            // A tween still alive would run on into the next trial, with listeners that refer to
            // locals of this one.
            tween.Kill();
        }
    }
}

TEST(Tween, FollowsAPathAtAnEvenPace) {
    auto& ball = SceneObject::Create("Ball").transform();
    Tweens::MoveAlong(ball, {{0, 0, 0}, {1, 0, 0}, {1, 3, 0}}, 1).SetEase(Ease::Linear);
    StepFrames(1, 0.5f);
    // The path is 1 + 3 = 4 long, so half the time covers 2: the whole first leg and 1 of the
    // second. Equal time for each leg would give (1, 0, 0).
    EXPECT_THAT(ball.position(), IsNear(Vector3(1, 1, 0)));
    StepFrames(1, 0.5f);
    EXPECT_EQ(ball.position(), Vector3(1, 3, 0));
}

}  // namespace
}  // namespace Orvane
