#include <limits>

#include <gmock/gmock.h>

#include "orvane/engine/canvas/canvas_group.h"
#include "orvane/engine/canvas/image.h"
#include "orvane/engine/canvas/text.h"
#include "orvane/engine/controls/control.h"
#include "orvane/engine/render/rendering.h"

#include "support/expect_error.h"
#include "support/frames.h"
#include "support/memory_assets.h"
#include "support/offscreen.h"
#include "support/pointing.h"

namespace Orvane {
namespace {

using Testing::IsColor;

struct Pixels : testing::Test {
    /// An overlay canvas with these children.
    Transform& Show(const std::string& children) {
        return assets
            .Instantiate(
                R"({"name": "Canvas", "rect": {}, "components": {"Canvas": {}}, "children": [)" +
                children + "]}")
            .transform();
    }

    Testing::Offscreen screen{{400, 400}};
    Testing::MemoryAssets assets;
};

TEST_F(Pixels, FollowOrderClipsAndAlpha) {
    auto& canvas = Show(R"(
        {"name": "Lifted", "rect": {"sizeDelta": [20, 20]},
         "components": {"Canvas": {"hasOwnSorting": true, "sortingOrder": 1},
                        "Image": {"color": "#FF0"}}},
        {"name": "Back", "rect": {"sizeDelta": [300, 300]},
         "components": {"Image": {"color": "#F00"}}},
        {"name": "Window", "rect": {}, "components": {"RectClip": {}, "CanvasGroup": {"alpha": 0.5}},
         "children": [{"name": "Wide", "rect": {"sizeDelta": [400, 60]},
                       "components": {"Image": {"color": "#00F"}}}]})");
    auto picture = screen.Capture("order");
    EXPECT_THAT(picture.at(200, 200), IsColor("#FF0"));
    EXPECT_THAT(picture.at(249, 200), IsColor("#800080"));
    EXPECT_THAT(picture.at(250, 200), IsColor("#F00"));
    EXPECT_THAT(picture.at(49, 200), IsColor("#000"));

    canvas.Find("Window")->GetComponent<CanvasGroup>()->SetAlpha(1);
    canvas.Find("Window")->asRect()->SetAnchoredPosition({0, 100});
    canvas.Find("Back")->GetComponent<Image>()->SetTint({0.5f, 1, 1, 1});
    Destroy(canvas.Find("Lifted")->sceneObject());
    Testing::StepFrames();
    picture = screen.Capture();
    EXPECT_THAT(picture.at(200, 300), IsColor("#00F"));
    EXPECT_THAT(picture.at(200, 200), IsColor("#800000"));
}

TEST_F(Pixels, SlicedImagesKeepTheirBorderAndFilledOnesTheirShare) {
    assets.files["frame.svg"] = R"(<svg width="30" height="30">
        <rect width="30" height="30" fill="#00f"/><rect width="30" height="8" fill="#0f0"/></svg>)";
    assets.files["frame.sprite"] = R"({"texture": "frame.svg", "border": [10, 10, 10, 10]})";
    Show(R"(
        {"name": "Frame", "rect": {"sizeDelta": [301.5, 300]},
         "components": {"Image": {"sprite": "frame.sprite", "type": "Sliced"}}},
        {"name": "Dial", "rect": {}, "components":
            {"Image": {"type": "Filled", "fillMethod": "Clockwise", "fillAmount": 0.375}}})");
    const auto picture = screen.Capture("images");
    EXPECT_THAT(picture.at(200, 342), IsColor("#0F0"));
    for (int x = 50; x < 350; ++x) ASSERT_THAT(picture.at(x, 341), IsColor("#00F")) << x;
    EXPECT_THAT(picture.at(240, 180), IsColor("#FFF"));
    EXPECT_THAT(picture.at(220, 160), IsColor("#00F"));
}

TEST_F(Pixels, TextsShowAllSixLanguages) {
    auto& label = *Show(R"({"name": "Label", "rect": {"sizeDelta": [360, 360]},
                            "components": {"Text": {"fontSize": 24}}})")
                       .GetComponentInChildren<Text>();
    const auto draw = [&](const char* text) {
        label.SetText(text);
        const auto picture = screen.Capture();
        return std::vector(picture.pixels().begin(), picture.pixels().end());
    };
    const auto blank = draw("");
    const auto missing = draw("\U0010FFFD");
    for (const auto* glyph : {"g", "汉", "漢", "あ", "한", "ñ"}) {
        const auto pixels = draw(glyph);
        EXPECT_TRUE(pixels != blank && pixels != missing) << glyph;
    }

    label.SetText(
        "A <b>bold</b> and <color=#F00>red</color> line that wraps between words.\n"
        "正在检查更新，请稍候。简体中文可以在任何两个字之间换行。\n"
        "繁體中文\nこんにちは、世界\n안녕하세요\n¿Español, señor?");
    EXPECT_THAT(screen.Capture("text").pixels(), testing::Contains(IsColor("#F00")));
}

TEST_F(Pixels, ATextOfNoSizeDrawsNothing) {
    auto& label = *Show(R"({"name": "Label", "rect": {"sizeDelta": [200, 200]},
                            "components": {"Text": {"fontSize": 0}}})")
                       .GetComponentInChildren<Text>();
    const auto blank = screen.Capture();
    label.SetText("Hello 汉字 <b>bold</b>");
    // A size below 0 or none at all, as a game's sum may give, is no size either.
    for (const float size : {0.0f, -5.0f, std::numeric_limits<float>::quiet_NaN(),
                             std::numeric_limits<float>::infinity()}) {
        SCOPED_TRACE(size);
        label.SetFontSize(size);
        Testing::StepFrames();
        EXPECT_TRUE(std::ranges::equal(screen.Capture("no_size").pixels(), blank.pixels()));
        ASSERT_EQ(label.quads().size(), 4u * 20);
        EXPECT_EQ(label.quads()[0].position, label.quads()[2].position);
        EXPECT_EQ(label.preferredWidth(), 0);
        EXPECT_EQ(label.preferredHeight(), 0);
    }
}

TEST_F(Pixels, ACameraDrawsMeshesUnderItsCanvasAndIntoTextures) {
    assets.files["wedge.mesh"] =
        R"({"positions": [[-4, -4, 0], [4, -4, 0], [0, 4, 0]], "triangles": [0, 1, 2]})";
    assets.files["green.mat"] = R"({"blending": "Opaque", "colors": {"color": "#0F0"}})";
    assets.files["swap.mat"] = R"({"shader": "swap.shader", "numbers": {"level": 0.5}})";
    assets.files["swap.shader"] = R"(#pragma name Test/Swap
        uniform float level;
        vec4 Shade() { return vec4(texture(mainTexture, uv).grb * level, 1.0); })";
    auto& root = assets.Instantiate(R"({"name": "Root", "children": [
        {"name": "Eye", "transform": {"localPosition": [0, 0, -10]},
         "components": {"Camera": {"background": "#00F"}}},
        {"name": "Wedge", "components": {"MeshDrawable": {"mesh": "wedge.mesh", "material": "green.mat"}}},
        {"name": "Canvas", "rect": {},
         "components": {"Canvas": {"mode": "Camera", "camera": "Eye", "distance": 5}},
         "children": [{"name": "Badge", "rect": {"sizeDelta": [20, 20]}, "components": {"Image": {}}}]}]})");
    auto picture = screen.Capture("camera");
    EXPECT_THAT(picture.at(209, 200), IsColor("#FFF"));
    EXPECT_THAT(picture.at(210, 200), IsColor("#0F0"));
    EXPECT_THAT(picture.at(100, 300), IsColor("#00F"));

    auto& camera = *root.GetComponentInChildren<Camera>();
    camera.targetTexture = RenderTexture::Temporary({100, 100}, 24);
    Rendering::DrawCamera(camera);
    const auto swap = assets.Load<Material>("swap.mat");
    const auto swapped = RenderTexture::Temporary({100, 100}, 24);
    Rendering::Blit(*camera.targetTexture, swapped.get(), swap.get());
    picture = Rendering::ReadPixels(swapped.get(), {0, 0, 100, 100});
    EXPECT_THAT(picture.at(25, 20), IsColor("#800000"));
    EXPECT_THAT(picture.at(25, 80), IsColor("#000080"));
    EXPECT_EQ(Shader::Find("Test/Swap").get(), &swap->shader());
}

TEST_F(Pixels, BrokenFilesAreNamed) {
    assets.files = {{"a.shader", "vec4 Shade() {"}, {"b.png", "\x89PNG\r\n"}, {"c.ttf", "font"}};
    EXPECT_ERROR(assets.Load<Shader>("a.shader"), FormatError, "a.shader");
    EXPECT_ERROR(assets.Load<Sprite>("b.png"), FormatError, "b.png");
    EXPECT_ERROR(assets.Load<Font>("c.ttf"), FormatError, "c.ttf");
}

TEST_F(Pixels, ACanvasThatItsCameraCannotDrawTakesNoTaps) {
    for (const auto* distance : {"5", "0.1", "1e-30", "1e30"}) {
        auto& root = assets.Instantiate(Format(R"({{"name": "Root", "children": [
            {{"name": "Eye", "transform": {{"localPosition": [0, 0, -10]}}, "components": {{"Camera": {{}}}}}},
            {{"name": "Canvas", "rect": {{}},
             "components": {{"Canvas": {{"mode": "Camera", "camera": "Eye", "distance": {0}}}, "CanvasRaycaster": {{}}}},
             "children": [{{"name": "Ok", "rect": {{"sizeDelta": [20, 20]}}, "components": {{"Image": {{}}, "Button": {{}}}}}}]}}]}})",
                                               distance));
        int clicks = 0;
        root.GetComponentInChildren<Button>()->onClick.Add([&] { ++clicks; });
        const bool isSeen = screen.Capture("camera").at(200, 200) == PackedColor{};
        EXPECT_EQ(isSeen, distance == std::string_view("5")) << distance;
        Testing::Tap({200, 200});
        Testing::Tap({5, 5});
        EXPECT_EQ(clicks, isSeen ? 1 : 0) << distance;
        DestroyImmediately(&root);
    }
}

}  // namespace
}  // namespace Orvane
