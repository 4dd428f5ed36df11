/*
 * Measures the area of a clip as an upright rectangle in its root canvas, cut by the clip around
 * it.
 */
#include "orvane/engine/canvas/rect_clip.h"

#include "orvane/engine/canvas/canvas_updater.h"

namespace Orvane {

ORVANE_REGISTER(RectClip);

void RectClip::OnTransformChanged(TransformChange change) {
    CanvasElement::OnTransformChanged(change);
    if (change != TransformChange::Children) CanvasUpdater::Get().InvalidateInherited();
}

void RectClip::Measure() {
    const auto matrix = LocalTo(*root_);
    const auto rect = rectTransform().rect();
    const Vector2 center = matrix * Vector4(rect.center(), 0, 1);
    // Half the size of the upright box around the turned rectangle: 100 by 50, turned by 90
    // degrees, reaches 25 and 50.
    const auto reach =
        (glm::abs(Vector2(matrix[0])) * rect.width + glm::abs(Vector2(matrix[1])) * rect.height) /
        2.0f;
    area_ = Rect::FromCorners(center - reach, center + reach);
    if (outer_) area_ = area_.Intersection(outer_->area_);
}

}  // namespace Orvane
