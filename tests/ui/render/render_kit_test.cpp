/*
 * Checks the rendering helpers of the UI: sprite atlases held by name, render textures shared by
 * key, adapters that react to the device and screen, the UI camera, and particle controls driven
 * by distance. Tests mostly start their own content, act through the manager or component, run
 * frames where the effect needs them, and read back pixels, sizes or reference counts. The
 * expected numbers depend on the captured screen, where one pixel covers two canvas units.
 */
#include <limits>

#include <gmock/gmock.h>

#include "orvane/engine/host/application.h"
#include "orvane/platform/pictures/picture_files.h"
#include "orvane/ui/adapters/ui_adapter.h"
#include "orvane/ui/adapters/ui_camera_util.h"
#include "orvane/ui/panels/ui_mgr.h"
#include "orvane/ui/render/particle_render_ctrl.h"
#include "orvane/ui/sprites/render_texture_mgr.h"

#include "support/frames.h"
#include "support/offscreen.h"
#include "support/test_content.h"

namespace Orvane::UIKit {
namespace {

using namespace Testing;

// Starts the atlas manager and runs frames until it reports that it is done. An ASSERT leaves only
// the function it stands in, so after a failure here the calling test still goes on.
void InitAtlases() {
    const auto process = SpriteAtlasManager::Instance().Init({});
    ASSERT_TRUE(StepUntil([&] { return process.IsDone(); }));
}

// The second argument of GetSprite names who holds the atlas. Red and green come from one packed
// texture, yet red keeps its own size of 4 by 6, and a name that the atlas lacks gives null.
TEST(SpriteAtlases, APackedFolderIsDrawnWithoutBleedingAndHeldUntilItsLastUiLetsGo) {
    Offscreen screen;
    TestContent content;
    content.Add("Icons.atlas/red.png", PictureFiles::EncodePng(Picture({4, 6}, {1, 0, 0, 1})));
    content.Add("Icons.atlas/green.png", PictureFiles::EncodePng(Picture({3, 2}, {0, 1, 0, 1})));
    content.AddFramework().Start();
    auto& object = SceneObject::CreateRect("Icon", UIRoot::MNormalTrans().get());
    object.rectTransform().SetSizeDelta({400, 400});
    InitAtlases();
    // Counted after Init, so what the manager itself holds is part of the baseline and the later
    // numbers show only the atlas.
    const int before = HeldReferences();

    const auto red = UIMgr::GetSprite("red", "Shop"), green = UIMgr::GetSprite("green", "Bag");
    EXPECT_EQ(red->texture(), green->texture());
    EXPECT_EQ(red->nativeSize(), Vector2(4, 6));
    EXPECT_EQ(UIMgr::GetSprite("blue", "Shop"), nullptr);
    object.AddComponent<Image>().SetSprite(green);
    const auto picture = screen.Capture();
    // The icon covers x 170 to 369 and y 380 to 579, and these are two opposite corner pixels. A
    // neighbour in the packed texture would first show through at such edges.
    EXPECT_THAT(picture.at(170, 380), IsColor("#00FF00"));
    EXPECT_THAT(picture.at(369, 579), IsColor("#00FF00"));

    // Shop now holds the sprite that Bag uses as well. Releasing Shop must end only Shop's hold:
    // red goes, one reference above the baseline stays for Bag, and releasing Bag brings the count
    // back.
    UIMgr::GetSprite("green", "Shop");
    SpriteAtlasManager::Instance().ReleaseSpriteAtlas("Shop");
    StepFrames(4);
    EXPECT_TRUE(red->isDestroyed());
    EXPECT_EQ(HeldReferences(), before + 1);
    SpriteAtlasManager::Instance().ReleaseSpriteAtlas("Bag");
    EXPECT_EQ(HeldReferences(), before);
}

// The content gets no files here, so Init has to finish with nothing to read, and asking for a
// sprite gives null instead of failing.
TEST(SpriteAtlases, InitCompletesWithoutItsTable) {
    TestContent content;
    content.Start();
    InitAtlases();
    EXPECT_EQ(SpriteManager::GetSprite("red", "Shop"), nullptr);
}

// Follows one key through its life. The same size gives the second camera the existing texture.
// ChangeRenderTextureSize resizes it for the cameras and images attached to it, while allocating
// the key again with another size detaches them and serves only the new caller.
TEST(RenderTextures, AreSharedByKeyAndAResizeKeepsOrDropsThoseAttached) {
    auto& first = SceneObject::Create("First").AddComponent<Camera>();
    auto& second = SceneObject::Create("Second").AddComponent<Camera>();
    auto& image = SceneObject::CreateRect("Image").AddComponent<RawImage>();
    RenderTextureMgr::AllocateRenderTexture("hero", first, 8, 8, 24, {&image});
    RenderTextureMgr::AllocateRenderTexture("hero", second, 8, 8, 24);
    EXPECT_EQ(first.targetTexture, second.targetTexture);

    RenderTextureMgr::ChangeRenderTextureSize("hero", 16, 8, 24);
    EXPECT_EQ(image.texture()->size(), PixelSize(16, 8));
    EXPECT_EQ(first.targetTexture, image.texture());

    RenderTextureMgr::AllocateRenderTexture("hero", second, 4, 4, 0);
    EXPECT_FALSE(first.targetTexture || image.texture());
    EXPECT_EQ(second.targetTexture->size(), PixelSize(4, 4));
    RenderTextureMgr::UnloadAllRenderTexture();
    EXPECT_EQ(second.targetTexture, nullptr);
}

// The stored model " Slate" matches the entry "slate" despite its leading space and capital. Of
// the camera's two slate entries the first counts: 65 is 60 plus 5, not plus 9.
TEST(Adapters, ApplyTheDevicesFirstEntryAndAddNoOffsetTwice) {
    TestContent content;
    content.Add("Rig.prefab", R"({"rect": {"anchoredPosition": [10, 500]}, "components": {
        "DynamicLoadObject": {}, "TweenAnimation": {},
        "UIAdapter_AutoSafeArea": {"config": [{"deviceModels": "slate"}]},
        "UIAdapter_AutoScaler": {"config": [{"deviceModels": "slate", "isAuto": true}]},
        "UIAdapter_AutoTween": {"config": [
            {"deviceModels": "slate", "tweenAnimation": ".", "offset": [1, 2, 3]}]}},
        "children": [{"name": "Eye", "components": {"Camera": {}, "UIAdapter_AutoCamera": {"config": [
            {"deviceModels": "other", "fovOffset": 1}, {"deviceModels": "slate", "fovOffset": 5},
            {"deviceModels": "slate", "fovOffset": 9}]}}}]})");
    content.Start();
    // Both the model and the screen are set before the load, because the position and scale are
    // checked right after it, without a frame in between.
    Application::host().deviceModel = " Slate";
    Screen::Resize(720, 1280, Rect{40, 0, 680, 1280});
    const auto rig =
        AssetsKit::AssetsManager::Instance().LoadTemplateSync<AssetsKit::DynamicLoadObject>(
            "Rig.prefab");
    // The rig was placed at 10, but the safe area begins at 40.
    EXPECT_EQ(rig->transform().position().x, 40);
    EXPECT_EQ(rig->transform().localScale(), Vector3(2, 2, 1));

    // Makes the adapters run again. The scale is worked out anew for the new shape, while the
    // field of view stays at 65 rather than 70 and the tween's end at one offset.
    Screen::Resize(1280, 720);
    StepFrames();
    EXPECT_EQ(rig->transform().localScale(), Vector3(1.5f, 1.5f, 1));
    EXPECT_EQ(rig->GetComponentInChildren<Camera>()->fieldOfView, 65);
    EXPECT_EQ(rig->GetComponent<TweenAnimation>()->endValue, Vector3(1, 2, 3));
}

TEST(UiCamera, CapturesTheCanvasAndPlacesWorldPointsOnIt) {
    Offscreen screen;
    TestContent content;
    content.AddFramework().Start();
    UIManager::Instance()->SetCanvasRenderMode(CanvasMode::Camera);
    auto& mark = SceneObject::CreateRect("Mark", UIRoot::MNormalTrans().get());
    mark.rectTransform().SetSizeDelta({100, 100});
    mark.AddComponent<Image>();
    // The mark's 100 units are 50 pixels, x 245 to 294. A capture that starts at 270 sees its last
    // 25 columns, 0 to 24, and column 25 is the first beyond it.
    const auto capture = UICameraUtil::CaptureCamera({270, 480, 50, 10});
    EXPECT_THAT(capture->picture().at(24, 5), IsColor("#FFFFFF"));
    EXPECT_THAT(capture->picture().at(25, 5), IsColor("#000000"));

    auto& eye = SceneObject::Create("Eye").AddComponent<Camera>();
    eye.isOrthographic = true;
    // The screen is 960 pixels high, so the canvas reaches 960 units up from its centre, and 480
    // is halfway to the top.
    EXPECT_NEAR(UICameraUtil::Convert3DToUI(&eye, {0, 2.5f, 9}).y, 480, 0.1);
}

// Gives either kind of control a target by looking up the object named Target, which must
// therefore exist by the time SetTarget is called.
template <class Control>
struct Aimed : Control {
    Handle<Transform> SetTarget() override { return &SceneObject::Find("Target")->transform(); }
};

// The effect stays at the origin, so the target's x is the distance. Moving away lowers both the
// material's value and the particle count.
TEST(ParticleControls, FollowTheDistanceToTheirTarget) {
    auto& target = SceneObject::Create("Target").transform();
    auto& effect = SceneObject::Create("Effect");
    auto& system = effect.AddComponent<ParticleSystem>();
    // The last two components are marks: the control writes the first two, and 3 and 4 must still
    // be there at the end.
    system.OwnMaterial().SetVector("glow", {0, 0, 3, 4});
    auto& glow = effect.AddComponent<Aimed<RenderKit::ParticleRenderCtrl_Material>>();
    glow.argName = "glow";
    glow.ps = {&system};
    auto& counts = effect.AddComponent<Aimed<RenderKit::ParticleRenderCtrl_MaxParticles>>();
    counts.ps = {&system};

    for (const auto& [distance, value, count] :
         {std::tuple(0.0f, 500, 100), {5.0f, 300, 50}, {20.0f, 50, 1}}) {
        target.SetPosition({distance, 0, 0});
        StepFrames();
        EXPECT_NEAR(system.material->GetFloat("glow"), value, 0.01);
        EXPECT_EQ(system.maxParticles, count);
    }
    // Leaves no range between the two distances to divide by. At exactly that distance the result
    // must be the near value, 500, and not a number spoiled by a division by zero.
    glow.minDistance = glow.maxDistance;
    target.SetPosition({glow.maxDistance, 0, 0});
    StepFrames();
    EXPECT_EQ(system.material->GetVector("glow"), Vector4(500, 500, 3, 4));

    // Counts beyond what a system ever holds, whose difference no int holds either.
    counts.maxParticles = std::numeric_limits<int>::max();
    counts.minParticles = std::numeric_limits<int>::min();
    target.SetPosition({});
    StepFrames();
    EXPECT_EQ(system.maxParticles, ParticleSystem::mostParticles);
    target.SetPosition({counts.maxDistance, 0, 0});
    StepFrames();
    EXPECT_EQ(system.maxParticles, 0);
}

}  // namespace
}  // namespace Orvane::UIKit
