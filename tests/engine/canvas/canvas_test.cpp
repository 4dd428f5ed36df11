/*
 * Lays out, batches and hit-tests widgets on a real canvas, then reads the results back as quads,
 * batches, text lines or the topmost graphic. The fixture supplies a canvas with a raycaster, and
 * Add hangs one new widget under a given parent. Changes to a widget reach the quads and batches
 * when StepFrames runs a frame, while hit tests and text layout are also queried directly after a
 * change. The expected positions rest on a new widget being 100 units wide and centred on its
 * parent.
 */
#include <gmock/gmock.h>

#include "orvane/engine/canvas/canvas_group.h"
#include "orvane/engine/canvas/canvas_scaler.h"
#include "orvane/engine/canvas/image.h"
#include "orvane/engine/canvas/raycast.h"
#include "orvane/engine/canvas/rect_clip.h"
#include "orvane/engine/canvas/text.h"
#include "orvane/engine/host/screen.h"

#include "support/frames.h"
#include "support/near.h"

namespace Orvane {
namespace {

using Testing::IsNear;
using Testing::StepFrames;

// Builds the same quads as its base and counts how often it is asked to, which shows whether a
// frame reused the old ones.
struct CountedGraphic : Graphic {
    void BuildQuads(Quads& quads) override {
        ++builds;
        Graphic::BuildQuads(quads);
    }
    int builds = 0;
};

struct Canvases : testing::Test {
    // Without a raycaster on its canvas a graphic is never hit, as the first test shows with a
    // nested canvas.
    Canvases() { canvas.sceneObject().AddComponent<CanvasRaycaster>(); }

    template <class T>
    T& Add(const Component& parent) {
        return SceneObject::CreateRect("Widget", &parent.transform()).AddComponent<T>();
    }

    const Vector2 center = Screen::size() / 2.0f;
    Canvas& canvas = SceneObject::CreateRect("Canvas").AddComponent<Canvas>();
};

TEST_F(Canvases, ThePointerHitsWhatIsOnTop) {
    auto& back = Add<Image>(canvas);
    auto& group = Add<CanvasGroup>(canvas);
    auto& clip = Add<RectClip>(group);
    auto& front = Add<Image>(clip);
    clip.rectTransform().SetSize({20, 20});
    EXPECT_EQ(TopGraphicAt(center), &front);
    // 15 is outside the clip, which reaches 10 from the centre, but inside the back image, which
    // reaches 50. At 55 both are missed.
    EXPECT_EQ(TopGraphicAt(center + 15.0f), &back);
    EXPECT_EQ(TopGraphicAt(center + 55.0f), nullptr);

    auto& lifted = back.sceneObject().AddComponent<Canvas>();
    lifted.SetOwnSorting(true);
    lifted.SetSortingOrder(1);
    // The nested canvas sorts above the other but has no raycaster yet, so the pointer passes it
    // by. Once it has one, its order of 1 puts it in front.
    EXPECT_EQ(TopGraphicAt(center), &front);
    auto& raycaster = back.sceneObject().AddComponent<CanvasRaycaster>();
    EXPECT_EQ(TopGraphicAt(center), &back);
    DestroyImmediately(raycaster);
    DestroyImmediately(lifted);
    EXPECT_EQ(TopGraphicAt(center), &front);

    // The front image sits two levels below the group, so both switches must work through the clip
    // between them.
    group.blocksPointers = group.interactable = false;
    EXPECT_EQ(TopGraphicAt(center), &back);
    EXPECT_FALSE(CanvasGroup::AllowsInteraction(front.transform()));
    EXPECT_TRUE(CanvasGroup::AllowsInteraction(back.transform()));
}

TEST_F(Canvases, ScreenPointsFollowTheScalerAndTheCamera) {
    auto& image = Add<Image>(canvas);
    canvas.sceneObject().AddComponent<CanvasScaler>().referenceSize = {200, 200};
    auto& camera = SceneObject::Create("Eye").AddComponent<Camera>();
    camera.transform().SetEulerAngles({10, 40, 0});
    canvas.SetCamera(camera);
    Screen::Resize(400, 800);
    for (const auto mode : {CanvasMode::Overlay, CanvasMode::Camera}) {
        canvas.mode = mode;
        // 400 pixels over a reference width of 200 give a scale of 2, hence a canvas of 200 by
        // 400. The point lies (20, -40) pixels from the middle (200, 400), which is (10, -20) in
        // canvas units. The turned camera must not alter that.
        StepFrames();
        EXPECT_THAT(canvas.rectTransform().size(), IsNear(Vector2(200, 400)));
        EXPECT_THAT(*ScreenToLocal(image.rectTransform(), {220, 360}), IsNear(Vector2(10, -20)));
    }
}

TEST_F(Canvases, OnlyWhatChangedIsBuiltAgain) {
    auto& changed = Add<CountedGraphic>(canvas);
    auto& moved = Add<CountedGraphic>(canvas);
    StepFrames();
    changed.SetColor(Color::black());
    // The new colour and the written fields fall in the same frame and cost one build together,
    // the second after the one in the first frame.
    changed.OnFieldsWritten();
    for (const float x : {100.0f, 200.0f}) {
        moved.rectTransform().SetAnchoredPosition({x, 0});
        StepFrames();
        // The last vertex belongs to the moved widget and lies on its left edge, 50 from its
        // middle. It follows the move although the quads are not built again.
        EXPECT_EQ(canvas.batches()[0]->geometry.vertices.back().position.x, x - 50);
    }
    EXPECT_EQ(changed.builds, 2);
    EXPECT_EQ(moved.builds, 1);
}

TEST_F(Canvases, BatchesMergeUnlessSomethingLiesBetween) {
    Add<Image>(canvas);
    Add<Text>(canvas).SetText("Label");
    auto& last = Add<Image>(canvas);
    // At 200 the last image is clear of the label and joins the first one's batch. At 0 it
    // overlaps the label and must be drawn after it, which takes a third batch.
    for (const auto& [x, batches] : {std::pair(200.0f, 2u), {0.0f, 3u}}) {
        last.rectTransform().SetAnchoredPosition({x, 0});
        StepFrames();
        EXPECT_EQ(canvas.batches().size(), batches);
    }
}

TEST_F(Canvases, EveryCharacterOwnsFourVertices) {
    auto& label = Add<Text>(canvas);
    const std::string text = "é<quad name=star size=20 width=1 /><b>字</b>";
    label.SetText(text);
    StepFrames();
    // Characters are code points here, those of the tags included. The é has one byte beyond its
    // first and 字 has two, so the bytes less 3 give their number.
    ASSERT_EQ(label.quads().size(), 4 * (text.size() - 3));
    // Vertices 4 to 7 belong to the character at index 1, the "<" of the quad tag, which carries
    // the quad. 5 and 7 are opposite corners, a size of 20 apart.
    EXPECT_THAT(label.quads()[5].position - label.quads()[7].position, IsNear(Vector3(20, 20, 0)));
}

TEST_F(Canvases, LinesBreakBetweenWordsAndChineseOrJapaneseCharacters) {
    auto& label = Add<Text>(canvas);
    label.SetFontSize(20);
    // Each number is the code point at which the second line begins. Five characters of size 20
    // fill the width of 100. The full stop may not begin a line, so it takes 五 down with it and
    // the break falls at 4.
    const std::pair<const char*, std::size_t> secondLines[] = {
        {"one another", 4},
        {"一二三四五六", 5},
        {"一二三四五。", 4},
        {"a\nb", 2},
        // Korean breaks at its spaces, and between syllables only in a word wider than the line.
        {"가나 다라마", 3},
        {"가나다라마바", 5},
        // What the reader sees as one character stays whole: a kana and its voicing mark, and an
        // emoji joined from several, also in a word wider than the line.
        {"一二三四か\u3099", 4},
        {"😀😀😀👨\u200D👩\u200D👧", 3}};
    for (const auto& [text, first] : secondLines) {
        label.SetText(text);
        ASSERT_EQ(label.layout().lines().size(), 2u) << text;
        EXPECT_EQ(label.layout().lines()[1].first, first) << text;
    }
    label.SetText("one another");
    // A box of exactly the preferred width must hold the text on one line, with nothing lost to
    // rounding.
    label.rectTransform().SetSize({label.preferredWidth(), 100});
    EXPECT_EQ(label.layout().lines().size(), 1u);
}

TEST_F(Canvases, ABoxNarrowerThanOneCharacterStillHoldsEachWhole) {
    auto& label = Add<Text>(canvas);
    label.SetFontSize(20);
    // Two characters as the reader sees them, the second beginning at that code point; a tag
    // inside the first does not part it.
    const std::pair<const char*, std::size_t> texts[] = {
        {"🇨🇳🇨🇳", 2},           {"👨\u200D👩\u200D👧a", 5},
        {"👍🏽👍🏽", 2},       {"e\u0301e\u0301", 2},
        {"1\uFE0F\u20E3a", 3}, {"किकि", 2},
        {"🇨<b>🇳</b>🇨🇳", 9},    {"e<color=red>\u0301</color>e", 21}};
    // Tags count towards the index although they are not drawn: in the flag split by <b>, the
    // second flag begins at 1 + 3 + 1 + 4 = 9.
    for (const float width : {1.0f, 0.0f}) {
        label.rectTransform().SetSize({width, 100});
        for (const auto& [text, second] : texts) {
            label.SetText(text);
            ASSERT_EQ(label.layout().lines().size(), 2u) << text << " in " << width;
            EXPECT_EQ(label.layout().lines()[1].first, second) << text << " in " << width;
        }
    }
}

TEST_F(Canvases, LabelsFollowTheAtlasWhenItStartsAgain) {
    auto& label = Add<Text>(canvas);
    label.SetText("a");
    StepFrames();
    // In units of the texture, so it shrinks when the texture grows. Multiplied by the texture's
    // width it gives the glyph's width in pixels, which must stay the same.
    const auto uvWidth = [&] { return label.quads()[1].uv.x - label.quads()[0].uv.x; };
    const auto& texture = *GlyphAtlas::shared().texture();
    const float pixels = uvWidth() * static_cast<float>(texture.size().x);

    auto& large = Add<Text>(canvas);
    large.SetFontSize(250);
    large.SetText("春夏秋冬東南西北");
    StepFrames();
    // Proves that the eight large characters did make the atlas start again; otherwise the
    // comparison below would show nothing about old labels.
    ASSERT_GT(GlyphAtlas::shared().epoch(), 0u);
    EXPECT_FLOAT_EQ(uvWidth() * static_cast<float>(texture.size().x), pixels);
}

}  // namespace
}  // namespace Orvane
