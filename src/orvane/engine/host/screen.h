#pragma once

#include <optional>

#include "orvane/base/math/rect.h"

namespace Orvane {

enum class ScreenOrientation { Portrait, PortraitUpsideDown, LandscapeLeft, LandscapeRight };
ORVANE_DESCRIBE_ENUM(ScreenOrientation, Portrait, PortraitUpsideDown, LandscapeLeft, LandscapeRight)

/// The window, in pixels from its bottom left. Main thread only.
namespace Screen {

int width();
int height();
inline Vector2 size() {
    return {width(), height()};
}
/// The part that no notch or system bar covers.
Rect safeArea();
ScreenOrientation orientation();

/// For the host. Left out, the safe area is the whole screen and the orientation follows its shape.
void Resize(int width, int height, std::optional<Rect> safeArea = {},
            std::optional<ScreenOrientation> orientation = {});

}  // namespace Screen
}  // namespace Orvane
