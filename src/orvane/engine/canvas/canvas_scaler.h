#pragma once

#include "orvane/engine/scene/scene_object.h"

namespace Orvane {

/// Scales the root canvas on its object with the screen. Without one, a canvas unit is a pixel.
class CanvasScaler : public Component {
public:
    /// Pixels per canvas unit on a screen of that size.
    float ScaleFor(Vector2 screenSize) const;

    /// The screen that the canvas was designed for.
    Vector2 referenceSize{1080, 1920};
    /// At 0 the canvas is as wide as the reference, at 1 as high; in between it is a blend.
    float heightWeight = 0;

    void CheckFields() const override;

    ORVANE_DESCRIBE(CanvasScaler, (Component), (referenceSize, heightWeight));
};

}  // namespace Orvane
