#include "orvane/engine/canvas/canvas_scaler.h"

#include "orvane/base/math/number_bounds.h"

namespace Orvane {

ORVANE_REGISTER(CanvasScaler);

void CanvasScaler::CheckFields() const {
    CheckNumber("heightWeight", heightWeight, 0, 1);
}

float CanvasScaler::ScaleFor(Vector2 screenSize) const {
    // Blended geometrically, so that twice as wide and half as high cancel out.
    const auto ratio = screenSize / glm::max(referenceSize, 1.0f);
    const float match = std::clamp(heightWeight, 0.0f, 1.0f);
    return std::pow(ratio.x, 1 - match) * std::pow(ratio.y, match);
}

}  // namespace Orvane
