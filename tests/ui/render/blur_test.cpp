/*
 * Opens pop-ups with a blurred backdrop over a fixed scene and judges them by captured pixels, by
 * the graphic a tap would reach, and by the canvas and pipeline state left behind. The fixture
 * lays a sharp white-to-blue edge across the screen, and EdgeWidth counts the pixels over which
 * that edge is smeared: 0 means sharp, and more than 12 is taken as blurred. Tests change
 * something, let frames run and then capture. The managers behind the pop-ups are reached through
 * shared instances, so much of the checking is that closing a pop-up puts their state back.
 */
#include <functional>
#include <limits>

#include <gmock/gmock.h>
#include <malloc.h>

#include "orvane/engine/canvas/raycast.h"
#include "orvane/engine/render/rendering.h"
#include "orvane/ui/blur/blur_ui_manager.h"
#include "orvane/ui/panels/ui_mgr.h"
#include "orvane/ui/render/render_manager.h"

#include "support/expect_error.h"
#include "support/frames.h"
#include "support/log_capture.h"
#include "support/memory_assets.h"
#include "support/offscreen.h"
#include "support/pointing.h"
#include "support/test_content.h"

namespace Orvane::UIKit {
namespace {

using namespace RenderKit;
using namespace Testing;

/// A blue scene, under a UI whose left half is white.
struct Blur : testing::Test {
    /// `renderManager`, when given, takes the place of the framework's own template.
    explicit Blur(std::string_view renderManager = {}) {
        content.AddFramework().Add("Card.prefab", R"({"rect": {"sizeDelta": [400, 400]},
            "components": {"PopPanel": {}, "Image": {"color": "#FF0000"}}})");
        if (!renderManager.empty()) content.Add("RenderManager.prefab", renderManager);
        // Its entrance takes half a second, which leaves a stretch of time in which the cover test
        // can catch the pop-up still arriving.
        content.Add("Sliding.prefab", R"({"rect": {"sizeDelta": [400, 400]}, "components": {
            "PopPanel": {"UILucenyType": "ImPenetrable"}, "Image": {"color": "#FF0000"},
            "CustomTransition": {"enterDuration": 0.5}}})");
        content.Start();
        auto& scene = SceneObject::Create("Main");
        scene.AddComponent<Camera>().background = Color{0, 0, 1, 1};
        scene.AddComponent<MainStackCamera>();
        auto& half = SceneObject::CreateRect("Half", UIRoot::MNormalTrans().get());
        // Centred on -499 and 1002 wide, the white half runs from -1000 to 2 canvas units. A
        // captured pixel covers two units, so its right edge falls one pixel right of the screen's
        // centre, at x 271, inside the stretch from 200 to 340 that EdgeWidth samples.
        half.rectTransform().SetSizeDelta({1002, 4000});
        half.rectTransform().SetAnchoredPosition({-499, 0});
        half.AddComponent<Image>();
        BlurUIManager::Instance()->Init({});
    }

    // Pops with PopType::Now, as callers look at the pop-up and its backdrop straight away, some
    // without running a frame in between.
    static Handle<PopPanel> PopBlurred() {
        return UIMgr::Pop(PopPanel::Create("Card").SetBlur(true), PopType::Now);
    }
    /// How many pixels of a row are neither as red as its left end nor as its right end.
    int EdgeWidth() const {
        // Runs a frame first, so that what the caller has just changed is in the picture. The
        // sampled row, 100, lies above the card, which covers rows 380 to 579, so the count is
        // taken from the backdrop alone.
        StepFrames();
        const auto picture = screen.Capture();
        int width = 0;
        for (int x = 200; x < 340; ++x) {
            const int red = picture.at(x, 100).r;
            // Compares with the two ends of the row rather than with fixed colours, so a dimmed
            // backdrop can be measured too. With the white end dimmed to 180 and the blue end at
            // 0, reds from 9 to 171 count. A sharp edge jumps from one end to the other and gives
            // 0.
            width += red > picture.at(340, 100).r + 8 && red < picture.at(200, 100).r - 8;
        }
        return width;
    }

    // Declared before the content, so it is built first and outlives the content when the fixture
    // is torn down.
    Offscreen screen;
    TestContent content;
};

// Loads a renderer from memory for pass counts on both sides of the limits: 1 and 32 load, while 0
// and 33 are refused, as are the two ends of int. The refusal comes while loading, before a frame
// is drawn, and its message names the file and the count.
TEST(BlurSettings, ARendererWhosePassesNoFrameCouldDrawIsRefused) {
    // The doubled braces are literal ones in the format string; only {0} is filled in.
    const auto renderer = [](int passes) {
        return Format(R"({{"features": {{"Orvane.RenderKit.KawaseBlurRendererFeature": {{
            "settings": {{"blurPasses": {0}, "downsample": 2}}}}}}}})",
                      passes);
    };
    for (const int passes : {1, 32}) {
        MemoryAssets assets;
        assets.files["Fine.renderer"] = renderer(passes);
        EXPECT_NO_THROW(assets.Load("Fine.renderer", TypeOf<RendererData>())) << passes;
    }
    // The largest would blit the screen two billion times a frame; the smallest has no 1 below it.
    for (const int passes :
         {0, 33, std::numeric_limits<int>::max(), std::numeric_limits<int>::min()}) {
        MemoryAssets assets;
        assets.files["Slow.renderer"] = renderer(passes);
        EXPECT_ERROR(
            assets.Load("Slow.renderer", TypeOf<RendererData>()), FormatError,
            Format("Slow.renderer: A blur cannot have {0} passes: it has 1 to 32", passes));
    }
}

// Takes the edge through sharp, blurred and sharp again. The last two checks cover state that a
// picture need not show: the canvas is back in overlay mode and the pipeline no longer asks for a
// colour texture.
TEST_F(Blur, BlursTheSceneAndTheUiBehindAPopUpButNotThePopUp) {
    EXPECT_EQ(EdgeWidth(), 0);
    const auto pop = PopBlurred();
    EXPECT_GT(EdgeWidth(), 12);

    const auto picture = screen.Capture("blur");
    // The card's 400 units take up 200 pixels, x 170 to 369. Column 170 is therefore its first and
    // still pure red, while 169 and 370 are the backdrop just outside: white and blue, both
    // brought down from 255 to 180.
    EXPECT_THAT(picture.at(170, 480), IsColor("#FF0000"));
    EXPECT_THAT(picture.at(169, 480), IsColor("#B4B4B4"));
    EXPECT_THAT(picture.at(370, 480), IsColor("#0000B4"));

    pop->Close();
    EXPECT_EQ(EdgeWidth(), 0);
    EXPECT_EQ(UIMgr::MCanvas()->mode, CanvasMode::Overlay);
    EXPECT_FALSE(Rendering::pipeline()->needsColorTexture());
}

// Runs the same steps for four kinds of cover. While the cover is up, neither the top graphic nor
// the colour at the pop-up's middle may be what the bare pop-up would give, save for the top mask,
// where the red shows through. After close, both must be the pop-up's own again.
TEST_F(Blur, EveryMaskAndTheLoadingScreenCoverABlurredPopUpForTapsAndForDrawing) {
    struct Cover {
        std::string name, popUp;
        std::function<void()> open, close;
        testing::Matcher<PackedColor> seen;
    };
    const Cover covers[] = {
        {"input mask", "Sliding", [] {}, [] { StepFrames(30); }, IsColor("#5E2727")},
        {"top mask", "Card", [] { UIManager::Instance()->OpenTopMask(); },
         [] { UIManager::Instance()->CloseTopMask(); }, IsColor("#FF0000")},
        {"black mask", "Card", [] { UIMgr::OpenUIBlackMask(0); },
         [] { UIMgr::CloseUIBlackMask(UIBlackMaskCloseMode::Always, 0); }, IsColor("#000000")},
        {"loading screen", "Card",
         [] { UIMgr::GetLoading<NormaLoading>()->SetDuration(0, 0).Open(); },
         [] { UIMgr::GetLoading<NormaLoading>()->Close(); }, testing::Not(IsColor("#FF0000"))},
    };
    for (const auto& cover : covers) {
        SCOPED_TRACE(cover.name);
        const auto pop = UIMgr::Pop(PopPanel::Create(cover.popUp).SetBlur(true), PopType::Now);
        cover.open();
        StepFrames();
        const auto middle = MiddleOf(pop->sceneObject());
        EXPECT_NE(TopGraphicAt(middle), pop->GetComponent<Image>());
        EXPECT_THAT(screen.Capture("cover " + cover.name).at(middle.x, middle.y), cover.seen);
        // The top mask is clear, and the blur still shows through it.
        if (cover.name == "top mask") EXPECT_GT(EdgeWidth(), 12);

        cover.close();
        StepFrames();
        EXPECT_EQ(TopGraphicAt(middle), pop->GetComponent<Image>());
        EXPECT_THAT(screen.Capture().at(middle.x, middle.y), IsColor("#FF0000"));
        pop->Close();
        // Gives the closing time to finish before the next cover starts, as the covers share one
        // screen.
        StepFrames(30);
    }
}

// Three pop-ups share one backdrop, which has to move when the pop-up it serves closes. Closing
// the first leaves it under the third; closing the third has to skip the gone first and land under
// the second; closing the second leaves nobody to serve, and it is switched off.
TEST_F(Blur, TheBackdropStaysJustBelowTheLatestPopUpInAnyOrderOfClosing) {
    const auto first = PopBlurred(), second = PopBlurred(), third = PopBlurred();
    const auto& backdrop = BlurUIManager::Instance()->blurBg->transform();
    const auto isBelow = [&](const Handle<PopPanel>& pop) {
        // Requires neighbouring places, not just a lower one: anything between the two would be
        // drawn over the blur.
        return backdrop.siblingIndex() + 1 == pop->transform().siblingIndex();
    };
    first->Close();
    EXPECT_TRUE(isBelow(third));
    third->Close();
    EXPECT_TRUE(isBelow(second));
    EXPECT_GT(EdgeWidth(), 12);
    second->Close();
    EXPECT_FALSE(backdrop.sceneObject().isActive());
}

// The guide's window borrows the blur while a pop-up is using it. Closing the guide has to hand
// the blur back instead of ending it, and the pop-up's own Close must still be able to end it
// afterwards.
TEST_F(Blur, APopUpKeepsItsBlurWhenTheGuidesWindowCloses) {
    const auto pop = PopBlurred();
    auto& window = SceneObject::CreateRect("Window");
    window.rectTransform().SetSizeDelta({100, 100});
    auto& ui = *UIManager::Instance();
    ui.OpenBlurEffectAfterGuidePanel(window.AddComponent<Image>());
    StepFrames();
    ui.CloseBlurEffectOnCloseGuidePanel();
    // Removes the window at once, so that it cannot be what the capture and the tap below find.
    DestroyImmediately(window);

    EXPECT_GT(EdgeWidth(), 12);
    const auto middle = MiddleOf(pop->sceneObject());
    EXPECT_THAT(screen.Capture().at(middle.x, middle.y), IsColor("#FF0000"));
    EXPECT_EQ(TopGraphicAt(middle), pop->GetComponent<Image>());
    pop->Close();
    EXPECT_EQ(EdgeWidth(), 0);
    EXPECT_EQ(UIMgr::MCanvas()->mode, CanvasMode::Overlay);
}

// The edge stays sharp, and the white at (100, 100) drops from 255 to 102, which is 40 percent.
// The returned handle is ignored; the pop-up stays open without it.
TEST_F(Blur, ALevelWithoutBlurOnlyDims) {
    RenderManager::Instance()->SetRenderQuality(RenderQuality::Performant);
    EXPECT_FALSE(RenderManager::Instance()->IsSupportBlur());
    PopBlurred();
    EXPECT_EQ(EdgeWidth(), 0);
    EXPECT_THAT(screen.Capture().at(100, 100), IsColor("#666666"));
}

// Goes through the six ordered pairs of different levels. For each, a pop-up opened on one level
// and carried over to the other must give the same picture, pixel for pixel, as one opened on the
// other level from the start.
TEST_F(Blur, AQualityChangeUnderABlurredPopUpShowsWhatOneOpenedOnTheNewLevelWould) {
    auto& rendering = *RenderManager::Instance();
    auto& half = *SceneObject::Find("Half")->GetComponent<Image>();
    constexpr RenderQuality levels[] = {RenderQuality::HighFidelity, RenderQuality::Balanced,
                                        RenderQuality::Performant};
    for (const auto from : levels) {
        for (const auto to : levels) {
            if (from == to) continue;
            SCOPED_TRACE(Format("from {0} to {1}", from, to));
            // The previous pair left this half green, so it is set back to white before the pop-up
            // opens.
            half.SetColor(Color::white());
            rendering.SetRenderQuality(from);
            auto pop = PopBlurred();
            StepFrames();
            rendering.SetRenderQuality(to);
            // What stands behind the pop-up changes after the change, and the backdrop follows.
            half.SetColor({0, 1, 0, 1});
            StepFrames();
            const auto changed = screen.Capture(Format("blur_{0}_to_{1}", from, to));
            pop->Close();
            for (const auto level : {from, to}) {
                rendering.SetRenderQuality(level);
                EXPECT_EQ(EdgeWidth(), 0) << Format("{0}", level);
                // Asks on both levels, so that a request left standing on the level that was
                // switched away from is found as well.
                EXPECT_FALSE(Rendering::pipeline()->needsColorTexture()) << Format("{0}", level);
            }

            rendering.SetRenderQuality(to);
            pop = PopBlurred();
            StepFrames();
            EXPECT_TRUE(std::ranges::equal(screen.Capture().pixels(), changed.pixels()));
            pop->Close();
        }
    }
}

TEST_F(Blur, HundredsOfQualityChangesAndBlurredPopUpsComeBackToTheSamePixelsAndMemory) {
    auto& rendering = *RenderManager::Instance();
    constexpr RenderQuality levels[] = {RenderQuality::HighFidelity, RenderQuality::Balanced,
                                        RenderQuality::Performant};
    // One turn opens and closes a pop-up on level turn % 3, and on odd turns also moves to the
    // next level while it is open. The pattern repeats after six turns: turn 1 goes from Balanced
    // to Performant, turn 2 stays on Performant, turn 5 goes from Performant to HighFidelity.
    const auto round = [&](int turn) {
        rendering.SetRenderQuality(levels[turn % 3]);
        auto pop = PopBlurred();
        StepFrames(2);
        screen.Capture();
        if (turn % 2) rendering.SetRenderQuality(levels[(turn + 1) % 3]);
        StepFrames();
        pop->Close();
        StepFrames();
    };
    // Runs one full pattern before measuring, so that what is created on first use already belongs
    // to the baseline.
    for (int turn = 0; turn < 6; ++turn) round(turn);
    rendering.SetRenderQuality(RenderQuality::HighFidelity);
    StepFrames(3);
    const auto before = screen.Capture();
    const auto objects = SceneObjects();
    const int references = HeldReferences();
    const auto heap = mallinfo2().uordblks;

    for (int turn = 0; turn < 150; ++turn) round(turn);
    rendering.SetRenderQuality(RenderQuality::HighFidelity);
    StepFrames(3);
    EXPECT_TRUE(std::ranges::equal(screen.Capture().pixels(), before.pixels()));
    EXPECT_EQ(SceneObjects(), objects);
    EXPECT_EQ(HeldReferences(), references);
    // Allows four mebibytes of growth over 150 turns. A leak of 28 kB a turn would go past it.
    EXPECT_LT(mallinfo2().uordblks, heap + (4 << 20));
}

/// Its Balanced level names a blur that its renderer lacks.
struct BlurOfNoFeature : Blur {
    // The template has to go through the base constructor, because that is where the content
    // starts and BlurUIManager is initialised; the body of this one runs after both.
    BlurOfNoFeature()
        : Blur(R"({"components": {"DynamicLoadObject": {}, "RenderManager": {
        "renderDataHighFidelity": "HighFidelity.renderer",
        "renderPipelineAssetHighFidelity": "HighFidelity.pipeline", "blurIndexHighFidelity": 0,
        "renderDataBalanced": "Balanced.renderer",
        "renderPipelineAssetBalanced": "Balanced.pipeline", "blurIndexBalanced": 3,
        "renderDataPerformant": "Performant.renderer",
        "renderPipelineAssetPerformant": "Performant.pipeline", "blurIndexPerformant": -1}}})") {}
};

TEST_F(BlurOfNoFeature, IsALevelWithoutBlurThatTheLogNames) {
    // Has to exist before the level changes, as the error is logged during that change.
    LogCapture log;
    auto& rendering = *RenderManager::Instance();
    rendering.SetRenderQuality(RenderQuality::Balanced);
    EXPECT_FALSE(rendering.IsSupportBlur());
    EXPECT_THAT(log.errors(), testing::Contains(testing::HasSubstr("Balanced")));
    const auto pop = PopBlurred();
    EXPECT_EQ(EdgeWidth(), 0);
    EXPECT_THAT(screen.Capture().at(100, 100), IsColor("#666666"));

    // The levels around it still blur, and every change and the close go through.
    rendering.SetRenderQuality(RenderQuality::HighFidelity);
    // The pop-up was opened on the level without blur, and the change of level alone must give it
    // one.
    EXPECT_GT(EdgeWidth(), 12);
    rendering.SetRenderQuality(RenderQuality::Balanced);
    pop->Close();
    EXPECT_EQ(EdgeWidth(), 0);
    EXPECT_FALSE(Rendering::pipeline()->needsColorTexture());
}

// Camera mode puts the UI among the things cameras draw, and the first check shows that this alone
// leaves the edge sharp. No pop-up is open, so the width of 8 to 12 pixels afterwards comes from
// the coarser drawing.
TEST_F(Blur, TheRenderScaleCoarsensWhatCamerasDraw) {
    UIManager::Instance()->SetCanvasRenderMode(CanvasMode::Camera);
    EXPECT_EQ(EdgeWidth(), 0);
    RenderManager::Instance()->SetCumtomReslution(108);
    EXPECT_NEAR(EdgeWidth(), 10, 2);
}

}  // namespace
}  // namespace Orvane::UIKit
