#pragma once

#include "orvane/engine/canvas/canvas_element.h"

namespace Orvane {

/// What the objects below it draw outside its rectangle is neither seen nor hit. The clip stays
/// upright in the canvas, and ends at a canvas that has its own sorting.
class RectClip : public CanvasElement {
protected:
    void OnTransformChanged(TransformChange change) override;

private:
    friend class CanvasUpdater;
    friend class Graphic;

    /// After the clip around it.
    void Measure();

    Handle<RectClip> outer_;
    Handle<Transform> root_;
    /// In the root canvas, and within the clips around it.
    Rect area_;
};

}  // namespace Orvane
