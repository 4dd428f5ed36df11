#include "orvane/services/effects/scene_effect.h"

#include <tuple>

#include <gmock/gmock.h>

#include "orvane/core/logging/log_util.h"
#include "orvane/engine/host/clock.h"
#include "orvane/services/time/time_manager.h"

#include "support/frames.h"
#include "support/log_capture.h"
#include "support/near.h"
#include "support/test_content.h"

namespace Orvane::EffectKit {
namespace {

using namespace Testing;
using AssetsKit::RecycleMode;

const Vector3 one(1);

struct SceneEffects : testing::Test {
    SceneEffects() {
        for (const std::string type : {"First", "Max", "Custom", "Always"}) {
            content.Add(type + ".prefab", R"({
                "components": {"SceneEffect": {"customDuration": 0.5, "durationType": ")" +
                                              type + R"("}},
                "children": [
                    {"name": "A", "components": {"ParticleSystem": {"duration": 1.5, "playsWhenEnabled": false}}},
                    {"name": "B", "active": false, "components": {"ParticleSystem": {"duration": 3}}},
                    {"name": "C", "components": {"ParticleSystem": {"duration": 2}}}]})");
        }
        content.Add("Bare.prefab", R"({"components": {"SceneEffect": {"duration": 1}}})")
            .Add("Grow.anim",
                 R"({"tracks": [{"property": "scale", "keys": [[0, 1, 1, 1], [2, 5, 5, 5]]}]})")
            .Add("Timed.prefab", R"({"components": {"ParticleSystem": {},
                "TimelinePlayer": {"clip": "Grow.anim"}, "SceneEffectWithTimeLine": {"pd": "."}}})")
            .Start();
        Core::LogUtil::Open();
        TimeKit::TimeManager::Instance();
        StepFrames();
    }

    static void Pass(float seconds) { StepFrames(static_cast<int>(seconds * 4), 0.25f); }

    TestContent content;
    LogCapture log;
    int ends = 0;
    SceneEffect::Callback countEnd = [this](SceneEffect&) { ++ends; };
};

TEST_F(SceneEffects, EndAfterTheDurationOfTheirType) {
    for (const auto& [name, seconds] :
         {std::pair("First.prefab", 1.5f), {"Max.prefab", 3}, {"Custom.prefab", 0.5f}}) {
        SCOPED_TRACE(name);
        ends = 0;
        const auto effect = SceneEffect::Allocate(name, RecycleMode::Destroy);
        effect->SetColor(Color::black()).Play({}, {}, one, countEnd);
        Pass(0.25f);
        EXPECT_EQ(effect->particle[0]->particles().back().color.r, 0);
        Pass(seconds - 0.5f);
        EXPECT_EQ(ends, 0);
        Pass(0.25f);
        EXPECT_EQ(ends, 1);
        StepFrames(3);
        EXPECT_FALSE(effect);
    }
    EXPECT_EQ(HeldReferences(), 0);

    const auto endless = SceneEffect::Allocate("Always.prefab", RecycleMode::Destroy);
    endless->Play({}, {}, one, countEnd);
    Pass(10);
    EXPECT_TRUE(endless);
    EXPECT_EQ(ends, 1);
}

TEST_F(SceneEffects, ArePlacedInThreeWays) {
    auto& parent = SceneEffect::Allocate("Bare.prefab", RecycleMode::Destroy)->transform();
    parent.SetLocalPosition({10, 0, 0});
    parent.SetLocalScale(Vector3(2));
    const auto effect = SceneEffect::Allocate("Always.prefab", RecycleMode::Destroy);
    effect->Play(&parent, {1, 2, 3}, {0, 1, 0}, {}, one);
    EXPECT_THAT(effect->transform().position(), IsNear(Vector3(1, 4, 3)));
    effect->Play(&parent, {0, 1, 0}, {}, one);
    EXPECT_THAT(effect->transform().position(), IsNear(Vector3(10, 2, 0)));
    effect->Play({7, 0, 0}, {}, one);
    EXPECT_THAT(effect->transform().position(), IsNear(Vector3(7, 0, 0)));
    EXPECT_EQ(effect->transform().parent(), &parent);
}

TEST_F(SceneEffects, NoTimerOfAnEarlierUseEndsTheNextOne) {
    const auto effect = SceneEffect::Allocate("First.prefab", RecycleMode::Recycle);
    effect->Play({}, {}, one, countEnd);
    Pass(1);
    effect->Play({}, {}, one, countEnd);
    Pass(0.5f);
    EXPECT_EQ(ends, 1);

    ASSERT_EQ(SceneEffect::Allocate("First.prefab", RecycleMode::Recycle), effect);
    effect->SetDuration(5).Play({}, {}, one, countEnd);
    Pass(4);
    EXPECT_EQ(ends, 1);
    effect->Recycle();
    Pass(4);
    EXPECT_EQ(ends, 1);
    EXPECT_THAT(log.errors(), testing::IsEmpty());
}

TEST_F(SceneEffects, TheCallbackMayRecycleTheEffectAndTakeItAgain) {
    const auto effect = SceneEffect::Allocate("Custom.prefab", RecycleMode::Recycle);
    effect->Play({}, {}, one, [this, name = std::string("Custom.prefab")](SceneEffect& ended) {
        ended.Recycle();
        SceneEffect::Allocate(name, RecycleMode::Recycle)->Play({}, {}, one, countEnd);
    });
    Pass(0.75f);
    EXPECT_EQ(ends, 0);
    Pass(0.25f);
    EXPECT_EQ(ends, 1);
    EXPECT_THAT(log.errors(), testing::IsEmpty());
}

TEST_F(SceneEffects, EachOperationFromTheEndCallbackHolds) {
    // Whether the effect still plays a second after its end, when a play that it began ends.
    const std::vector<std::tuple<const char*, SceneEffect::Callback, bool>> cases = {
        {"nothing", [](SceneEffect&) {}, false},
        {"Recycle", [](SceneEffect& ended) { ended.Recycle(); }, false},
        {"Play",
         [this](SceneEffect& ended) { ended.SetDuration(1.5f).Play({}, {}, one, countEnd); }, true},
        {"Recycle and play the key again",
         [this](SceneEffect& ended) {
             ended.Recycle();
             SceneEffect::Allocate("Custom.prefab", RecycleMode::Recycle)
                 ->SetDuration(1.5f)
                 .Play({}, {}, one, countEnd);
         },
         true},
    };
    for (const auto& [operation, operate, playsOn] : cases) {
        SCOPED_TRACE(operation);
        ends = 0;
        const auto effect = SceneEffect::Allocate("Custom.prefab", RecycleMode::Recycle);
        effect->SetDuration(0.5f).Play({}, {}, one, operate);
        Pass(1.5f);
        EXPECT_EQ(effect->isLive(), playsOn);
        Pass(0.5f);
        EXPECT_FALSE(effect->isLive());
        EXPECT_EQ(ends, playsOn ? 1 : 0);
        // Parked once.
        EXPECT_EQ(SceneEffect::Allocate("Custom.prefab", RecycleMode::Recycle), effect);
        const auto other = SceneEffect::Allocate("Custom.prefab", RecycleMode::Recycle);
        EXPECT_NE(other, effect);
        for (const auto& taken : {effect, other}) taken->Recycle();
    }
    EXPECT_THAT(log.errors(), testing::IsEmpty());
}

TEST_F(SceneEffects, WaitForScaledTimeUnlessTheyIgnoreIt) {
    Clock::SetTimeScale(0);
    for (const bool ignores : {false, true}) {
        SceneEffect::Allocate("Custom.prefab", RecycleMode::Destroy)
            ->SetIgnoreTimeScale(ignores)
            .Play({}, {}, one, countEnd);
        Pass(1);
        EXPECT_EQ(ends, ignores ? 1 : 0);
    }
}

TEST_F(SceneEffects, OnlyTheFirstFormRefusesAnEffectWithoutParticles) {
    const auto effect = SceneEffect::Allocate("Bare.prefab", RecycleMode::Destroy);
    effect->Play(nullptr, {}, {}, {}, one, countEnd);
    Pass(2);
    EXPECT_THAT(log.errors(), testing::ElementsAre(testing::HasSubstr("里面没有粒子  请检查")));
    EXPECT_EQ(ends, 0);
    effect->Play({}, {}, one, countEnd);
    Pass(1);
    EXPECT_EQ(ends, 1);
}

TEST_F(SceneEffects, TheTimelineVariantPlaysItsClipAndAWrongTypeLeavesNothingBehind) {
    using Timed = SceneEffectWithTimeLine;
    EXPECT_FALSE(SceneEffect::Allocate<Timed>("Max.prefab", RecycleMode::Destroy));
    StepFrames(3);
    EXPECT_EQ(HeldReferences(), 0);

    const auto effect = SceneEffect::Allocate<Timed>("Timed.prefab", RecycleMode::Recycle);
    effect->Play({}, {}, one, countEnd);
    Pass(0.5f);
    EXPECT_THAT(effect->transform().localScale(), IsNear(Vector3(2)));
    Pass(0.5f);
    EXPECT_EQ(ends, 1);
}

TEST_F(SceneEffects, ThousandsOfPlaysOfEveryKindComeBackToTheSameObjectsAndReferences) {
    const auto round = [&](int turn) {
        const auto mode = turn % 3 ? RecycleMode::Recycle : RecycleMode::Destroy;
        const std::string names[] = {"First.prefab", "Max.prefab", "Custom.prefab", "Always.prefab",
                                     "Timed.prefab"};
        const auto effect = SceneEffect::Allocate(names[turn % 5], mode);
        effect->Play({}, {}, one, countEnd);
        if (turn % 2) effect->Play({}, {}, one, countEnd);
        Pass(0.5f);
        if ((turn % 5 == 3 || turn % 7 == 0) && effect && effect->isLive()) effect->Recycle();
    };
    for (int turn = 0; turn < 20; ++turn) round(turn);
    Pass(4);
    const auto objects = SceneObjects();
    const int held = HeldReferences();
    for (int turn = 0; turn < 2000; ++turn) round(turn);
    Pass(4);
    EXPECT_EQ(SceneObjects(), objects);
    EXPECT_EQ(HeldReferences(), held);
    EXPECT_THAT(log.errors(), testing::IsEmpty());
}

}  // namespace
}  // namespace Orvane::EffectKit
