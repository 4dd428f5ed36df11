#include "orvane/engine/canvas/canvas_scaler.h"

namespace Orvane {

ORVANE_REGISTER(CanvasScaler);

float CanvasScaler::ScaleFor(Vector2 screenSize) const {
    // Blended geometrically, so that twice as wide and half as high cancel out.
    const auto ratio = screenSize / glm::max(referenceSize, 1.0f);
    const float match = std::clamp(heightWeight, 0.0f, 1.0f);
    return std::pow(ratio.x, 1 - match) * std::pow(ratio.y, match);
}

}  // namespace Orvane
