#pragma once

#include "orvane/engine/scene/scene_object.h"

namespace Orvane::UIKit {

/// Scales its target by the ratio in which exactly two fingers spread, anywhere on the screen.
class UIWidget_PinchZoom : public Component {
public:
    Handle<RectTransform> target;
    /// Of the scale that the target had at the start.
    float minScale = 0.5f;
    float maxScale = 1.5f;
    /// The share of the way left that each frame covers.
    float smoothTime = 0.2f;

protected:
    void OnStarted() override { initialScale_ = target->localScale(); }
    void OnFrame() override;

private:
    float initialPinchDistance_ = 0;
    Vector3 initialScale_{1};
    float lastScaleFactor_ = 1;

    ORVANE_DESCRIBE(UIWidget_PinchZoom, (Component), (target, minScale, maxScale, smoothTime));
};

}  // namespace Orvane::UIKit
