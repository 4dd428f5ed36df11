/*
 * Arranges a label's text when somebody asks for it and keeps the result until the content or the
 * rectangle changes.
 */
#include "orvane/engine/canvas/text.h"

namespace Orvane {
namespace {

constexpr float unlimited = 1e9f;

}  // namespace

ORVANE_REGISTER(Text);

const TextLayout& Text::layout() const {
    // An empty box_ differs from any rectangle, so stale content and a new size both lead to a new
    // arrangement.
    if (const auto box = rectTransform().rect(); box != box_) {
        layout_.Arrange(shownText(), *font(), style_, box);
        box_ = box;
    }
    return layout_;
}

float Text::preferredWidth() const {
    if (!preferredWidth_) preferredWidth_ = Measure(unlimited).x;
    return *preferredWidth_;
}

float Text::preferredHeight() const {
    // Truncation depends on the height of the box, so the full height is measured in one of
    // practically unlimited height.
    return style_.truncates ? Measure(rectTransform().size().x).y : layout().size().y;
}

Vector2 Text::Measure(float width) const {
    TextLayout trial;
    trial.Arrange(shownText(), *font(), style_, {0, 0, width, unlimited});
    return trial.size();
}

void Text::BuildQuads(Quads& quads) {
    layout().AddQuads(quads, color(), pixelsPerUnit(), GlyphAtlas::shared());
}

void Text::InvalidateContent() {
    box_.reset();
    preferredWidth_.reset();
    Graphic::InvalidateContent();
}

}  // namespace Orvane
