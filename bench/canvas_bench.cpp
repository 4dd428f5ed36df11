#include "orvane/engine/canvas/image.h"
#include "orvane/engine/canvas/text.h"
#include "orvane/engine/render/rendering.h"

#include "harness.h"
#include "support/frames.h"

namespace Orvane::Bench {
namespace {

/// Leaves the device out, so that what is timed is the engine's own work.
struct CountingRenderer : Renderer {
    void SetTarget(const RenderTexture*) override {}
    void Clear(std::optional<Color>) override {}
    void Draw(const DrawCall&) override { ++drawCalls; }
    Picture ReadPixels(PixelSize, PixelSize size) override { return Picture(size); }
    void Prepare(const Shader&) override {}
    void EndFrame() override {}

    int drawCalls = 0;
};

/// A grid in which two images of one atlas and a label take turns.
class Widgets {
public:
    explicit Widgets(int count) {
        Rendering::SetRenderer(&renderer);
        auto& root = SceneObject::CreateRect("Canvas").AddComponent<Canvas>().transform();
        const auto atlas = std::make_shared<Texture>(Picture({64, 64}));
        for (int i = 0; i < count; ++i) {
            auto& object = SceneObject::CreateRect("Widget", &root);
            object.rectTransform().SetSize({40, 20});
            object.rectTransform().SetAnchoredPosition(Vector2(i % 40 * 50, i / 40 * 30));
            if (i % 3 == 2) {
                labels_.emplace_back(object.AddComponent<Text>());
            } else {
                images_.emplace_back(object.AddComponent<Image>())
                    ->SetSprite(
                        std::make_shared<Sprite>(atlas, Rect{i % 2 ? 0.0f : 32, 0, 32, 32}));
            }
        }
        ChangeAll();
    }
    ~Widgets() { Rendering::SetRenderer(nullptr); }

    void ChangeAll() {
        isOdd_ = !isOdd_;
        for (const auto& label : labels_) label->SetText(isOdd_ ? "120" : "3456");
        for (const auto& image : images_) image->SetAlpha(isOdd_ ? 1 : 0.5f);
        Testing::StepFrames();
    }

    /// The label grows and shrinks in turn.
    void ChangeOne() {
        isOdd_ = !isOdd_;
        labels_[labels_.size() / 2]->SetText(isOdd_ ? "120" : "3456");
        Testing::StepFrames();
    }

    CountingRenderer renderer;

private:
    std::vector<Handle<Text>> labels_;
    std::vector<Handle<Image>> images_;
    bool isOdd_ = false;
};

ORVANE_BENCH("canvas/idle") {
    Widgets widgets(2000);
    return {.ours = Measure([] { Testing::StepFrames(); }),
            .floor = Measure([&] { widgets.ChangeAll(); }),
            .goal = 0.05,
            .mustNotAllocate = true};
}

ORVANE_BENCH("canvas/one") {
    Widgets widgets(2000);
    return {.ours = Measure([&] { widgets.ChangeOne(); }),
            .floor = Measure([&] { widgets.ChangeAll(); }),
            .goal = 0.2};
}

ORVANE_BENCH("canvas/batch") {
    const Widgets widgets(300);
    const int drawCalls = widgets.renderer.drawCalls;
    return {.ours = Measure([] { Testing::StepFrames(); }),
            .remark = Format("{0} draw calls (at most 4)", drawCalls),
            .meetsOtherGoals = drawCalls > 0 && drawCalls <= 4};
}

}  // namespace
}  // namespace Orvane::Bench
