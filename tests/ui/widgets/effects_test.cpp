/*
 * Drives the small visual components by stepping frames of known length and reading their state:
 * page and number animations, pooled effects, particle helpers, tween speed, material depth, frame
 * rate displays and two tools. Tests build their objects from JSON with Show and find them by path
 * with At. Timing carries most of the meaning here, so the frame counts are chosen to land just
 * before or just after a duration ends.
 */
#include "orvane/engine/host/screen.h"
#include "orvane/ui/effects/scroll_text.h"
#include "orvane/ui/effects/sprite_animation.h"
#include "orvane/ui/effects/tweener_faster.h"
#include "orvane/ui/effects/ui_effect.h"
#include "orvane/ui/panels/ui_mgr.h"
#include "orvane/ui/tools/bezier_curve_drawer.h"
#include "orvane/ui/tools/frame_rate.h"
#include "orvane/ui/tools/marks.h"

#include "stage.h"
#include "support/offscreen.h"
#include "support/test_content.h"

namespace Orvane::UIKit {
namespace {

using namespace Testing;
using AssetsKit::RecycleMode;

TEST(SpriteAnimation, TurnsOnePageAtATimeAndStaysOnTheLast) {
    Show(R"({"name": "Book", "components": {"Image": {}, "SpriteAnimation": {"AutoPlay": true}}})");
    auto& book = At<SpriteAnimation>("Book");
    const auto texture = std::make_shared<Texture>(Picture({4, 4}));
    for (const float width : {1.0f, 2.0f, 3.0f}) {
        // Gives the pages widths of 1, 2 and 3, so the width of the Book object tells which page
        // is showing.
        book.SpriteFrames.push_back(std::make_shared<Sprite>(texture, Rect{0, 0, width, 1}));
    }
    const auto pages = [](int frames, float seconds) {
        std::string seen;
        for (int i = 0; i < frames; ++i) {
            StepFrames(1, seconds);
            seen += ToText(At("Book").size().x);
        }
        return seen;
    };
    // The pages were added after the object was shown with AutoPlay on, so playing starts over now
    // that there is something to turn.
    book.Rewind();
    // One frame of 0.15 seconds is too short to turn a page and two are enough, with the wait
    // starting again at each turn: 1, then 2 twice, then 3, where it stays and stops playing.
    EXPECT_EQ(pages(7, 0.15f), "1223333");
    EXPECT_FALSE(book.IsPlaying);
    book.Loop = true;
    book.PlayReverse();
    // Frames of 0.3 seconds turn one page each. Backwards from 3 that gives 2 and 1, and looping
    // then leads to 3 and 2.
    EXPECT_EQ(pages(4, 0.3f), "2132");
    EXPECT_THROW(book.SetSprite(3), RangeError);
}

TEST(ScrollText, EveryRollStartsFromTheSameNumberAndEndsExactly) {
    Show(R"({"name": "Gold", "components": {"Text": {}, "ScrollText": {"text": ".", "duration": 1,
        "icon": "./Icon", "effect": "./Glow"}}, "children": [
        {"name": "Icon", "components": {"Image": {}}}, {"name": "Glow", "active": false}]})");
    auto& gold = At<ScrollText>("Gold");
    gold.DoChange(123'456'789);
    StepFrames(10);
    EXPECT_TRUE(IsShown("Gold/Glow"));
    EXPECT_GT(At("Gold/Icon").localScale().x, 1.1f);
    StepFrames(60);
    // A float cannot hold this number; the nearest one is 123456792. The last text therefore has
    // to come from the exact target.
    EXPECT_EQ(gold.text->text(), "123456789");
    EXPECT_FALSE(IsShown("Gold/Glow"));
    EXPECT_EQ(At("Gold/Icon").localScale(), Vector3(1, 1, 0));
    gold.DoChange(50);
    StepFrames();
    // The second roll goes to 50. Starting from the number shown before, it would still be in the
    // millions after one frame.
    EXPECT_LT(std::stoi(gold.text->text()), 10);
}

// The one-shot effect destroys itself when its one-second system is over, and the pooled one goes
// back to the pool. The risk lies in the pool: the timer of an earlier play must not end a later
// play of the same object.
TEST(UIEffect, RecyclesItselfAfterItsLongestSystemButNeverOnAnEarlierTimer) {
    Offscreen screen;
    TestContent content;
    content.AddFramework().Add("Spark.prefab", R"({"components": {"UIEffect": {}},
        "children": [{"components": {"ParticleSystem": {"duration": 1}}}]})");
    content.Start();
    Show(R"({"name": "Spot"})");
    EXPECT_FALSE(UIEffect::Allocate("Nothing.prefab"));
    EXPECT_FALSE(UIEffect::Allocate("Nothing.prefab", RecycleMode::Recycle));

    const auto once = UIEffect::Allocate("Spark.prefab");
    const auto pooled = UIEffect::Allocate("Spark.prefab", RecycleMode::Recycle);
    once->Play(At("Spot"), UIEffectLayer::Down);
    EXPECT_EQ(once->GetComponentInChildren<ParticleSystem>()->sortingOrder,
              UIMgr::MCanvas()->sortingOrder() - 100);
    pooled->Play(At("Spot"));
    // Fifty frames stay just under the one second, so both effects are still running and the
    // pooled one has about ten frames left on its timer.
    StepFrames(50);
    EXPECT_TRUE(once && once->isLive());

    pooled->Recycle();
    // Must be the same object, or the rest would say nothing about the old timer. It is an ASSERT
    // for that reason.
    ASSERT_EQ(UIEffect::Allocate("Spark.prefab", RecycleMode::Recycle), pooled);
    pooled->Play(At("Spot"), true);
    // Long enough for the first play's timer to run out. The one-shot is gone, while the pooled
    // effect, played with true, goes on past its system's duration.
    StepFrames(120);
    EXPECT_FALSE(once);
    EXPECT_TRUE(pooled->isLive());

    pooled->Play(At("Spot"));
    StepFrames(65);
    EXPECT_FALSE(pooled->isLive());
}

TEST(UIEffect, AThousandPooledPlaysLeaveNothingDrawnOrHeld) {
    const Offscreen screen;
    TestContent content;
    content.AddFramework().Add("Spark.prefab", R"({"components": {"UIEffect": {}},
        "children": [{"components": {"ParticleSystem": {"duration": 1, "lifetime": 2,
            "burst": 50, "size": 40, "speed": 100, "startColor": "#FFFFFF"}}}]})");
    content.Start();
    Show(R"({"name": "Spot", "rect": {}})");
    StepFrames();
    const auto empty = screen.Capture();
    UIEffect::Allocate("Spark.prefab", RecycleMode::Recycle)->Play(At("Spot"));
    StepFrames(2, 0.1f);
    // Makes sure the effect can be seen at all; otherwise the equal pictures at the end would
    // prove nothing.
    ASSERT_FALSE(std::ranges::equal(screen.Capture().pixels(), empty.pixels()));
    for (int turn = 0; turn < 1000; ++turn) {
        const auto effect = UIEffect::Allocate("Spark.prefab", RecycleMode::Recycle);
        effect->Play(At("Spot"), turn % 2 ? UIEffectLayer::Up : UIEffectLayer::Down, turn % 6 == 0);
        StepFrames(1 + turn % 3, 0.1f);
        // Turns divisible by 3 are recycled by hand. These include the turns divisible by 6, whose
        // effects are played with the last argument true and would not end by themselves.
        if (turn % 3 == 0) effect->Recycle();
    }
    // Three seconds, enough for one second of emission and two seconds of particle life.
    StepFrames(30, 0.1f);
    EXPECT_TRUE(std::ranges::equal(screen.Capture("effects_after").pixels(), empty.pixels()));
    const auto playAWhile = [&] {
        for (int turn = 0; turn < 200; ++turn) {
            UIEffect::Allocate("Spark.prefab", RecycleMode::Recycle)->Play(At("Spot"));
            StepFrames(3, 0.1f);
        }
        StepFrames(30, 0.1f);
    };
    // The first run fills the pool to the size this pattern needs, so the second should add
    // neither objects nor references.
    playAWhile();
    const auto objects = SceneObjects();
    const int references = HeldReferences();
    playAWhile();
    EXPECT_EQ(SceneObjects(), objects);
    EXPECT_EQ(HeldReferences(), references);
}

// The Down layer normally lies 100 below the canvas, which would take INT_MIN out of range. At
// both ends the order has to stop at the canvas's own value instead of wrapping round.
TEST(UIEffect, StaysLevelWithACanvasAtEitherEndOfTheOrder) {
    TestContent content;
    content.AddFramework().Add("Spark.prefab", R"({"components": {"UIEffect": {}},
        "children": [{"components": {"ParticleSystem": {}}}]})");
    content.Start();
    Show(R"({"name": "Spot"})");
    for (const auto& [order, layer] :
         {std::pair(INT_MAX, UIEffectLayer::Up), std::pair(INT_MIN, UIEffectLayer::Down)}) {
        UIMgr::MCanvas()->SetSortingOrder(order);
        const auto effect = UIEffect::Allocate("Spark.prefab");
        effect->Play(At("Spot"), layer, true);
        EXPECT_EQ(effect->GetComponentInChildren<ParticleSystem>()->sortingOrder, order);
        effect->Recycle();
    }
}

TEST(Particles, ShrinkOnAWideScreenAndMoveWhileTheGameIsPaused) {
    Screen::Resize(2340, 1080);
    Clock::AdvanceRealTimeByHand();
    // Stops game time, so that only a system driven by real time can move.
    Clock::SetTimeScale(0);
    Show(R"({"name": "Fx", "components": {"UIParticleAdapter": {}}, "children": [
        {"name": "Off", "active": false, "components": {"ParticleSystem": {}}},
        {"name": "On", "components": {"ParticleSystem": {}, "RealTimeParticle": {}}}]})");
    StepFrames(29);
    // The scale is 1920 / 2340, and it reaches the inactive child as well.
    EXPECT_NEAR(At("Fx/Off").localScale().x, 0.8205, 1e-4);
    EXPECT_NEAR(At<ParticleSystem>("Fx/On").time(), 0.5, 1e-3);
}

TEST(TweenerFaster, SpeedsUpTheAnimationsBelow) {
    Show(R"({"name": "Pop", "components": {"TweenerFaster": {}}, "children": [{"name": "Part",
        "components": {"TweenAnimation": {"endValue": [2, 2, 2], "duration": 1}}}]})");
    // Comes before the animation starts. Thirty-one frames are about half a second, too short for
    // the one-second tween at its own pace.
    At<TweenerFaster>("Pop").ToFast();
    At<TweenAnimation>("Pop/Part").PlayForward();
    StepFrames(31);
    EXPECT_EQ(At("Pop/Part").localScale(), Vector3(2));
}

TEST(UIDepth, ChangesOnlyCopiesOfMaterials) {
    Show(R"({"name": "A", "components": {"Image": {}, "UIDepth": {"order": 3100}}},
        {"name": "B", "components": {"ParticleSystem": {}, "UIDepth": {"order": 7, "isUI": false}}})");
    EXPECT_EQ(At<Image>("A").material()->renderQueue, 3100);
    EXPECT_EQ(At<Drawable>("B").material->renderQueue, 7);
    // The shared material must keep its queue, since other graphics draw with it; the two orders
    // above belong to copies.
    EXPECT_EQ(Material::standard()->renderQueue, Material::transparentQueue);
}

TEST(FrameRate, IsLimitedOnlyByARealTargetAndSurvivesAPause) {
    const auto manager = FPSManager::Instance();
    Clock::SetTimeScale(0);
    // A frame in which no game time passes, so a rate worked out from it would divide by zero. It
    // must not spoil the average that follows.
    StepFrames();
    Clock::SetTimeScale(1);
    StepFrames(45, 1.0f / 75);
    EXPECT_NEAR(manager->fps(), 75, 0.01);
    Clock::SetTargetFrameRate(60);
    StepFrames(45, 1.0f / 75);
    // The measured rate is still 75, but the display stops at the target of 60.
    EXPECT_EQ(SceneObject::Find("Immediate")->GetComponentInChildren<Text>()->text(), "60");
}

TEST(FrameRate, IsWrittenOnceASecond) {
    Clock::AdvanceRealTimeByHand();
    Show(R"({"name": "Rate", "components": {"Text": {}, "FpsShow": {}}})");
    // Nine frames take 0.945 seconds, so nothing is written yet. The tenth ends at 1.05 seconds, a
    // rate of about 9.5, which is shown as 9.
    StepFrames(9, 0.105f);
    EXPECT_EQ(At<Text>("Rate").text(), "");
    StepFrames(11, 0.105f);
    EXPECT_EQ(At<Text>("Rate").text(), "9");
    EXPECT_EQ(FpsShow::mLastFps(), 9);
}

TEST(Tools, AMarkNamesTheMostTellingComponentAndACurveIsDrawnOnRequest) {
    Show(R"({"name": "A", "components": {"Image": {}, "OvButton": {}, "ComponentMark": {}}},
        {"name": "B", "rect": {"anchoredPosition": [80, 0]}, "components": {"ComponentMark": {},
         "BezierCurveDrawer": {"anchors": ["A", "B"], "step": 0.25}}})");
    EXPECT_EQ(At<ComponentMark>("A").ComponentName(), "Orvane.Button");
    EXPECT_EQ(At<ComponentMark>("B").ComponentName(), "Orvane.RectTransform");
    float length = 0;
    At<BezierCurveDrawer>("B").DrawDebugLines(
        [&](Vector3 from, Vector3 to) { length += glm::distance(from, to); });
    // With only two anchors the curve is a straight line, so its pieces add up to the distance of
    // 80 between A and B.
    EXPECT_NEAR(length, 80, 0.01);
}

}  // namespace
}  // namespace Orvane::UIKit
