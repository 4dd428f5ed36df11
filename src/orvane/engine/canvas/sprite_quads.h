// The shapes of an image. A null sprite stands for a plain rectangle.
#pragma once

#include "orvane/engine/render/geometry.h"
#include "orvane/engine/render/sprite.h"

namespace Orvane {

/// Where a filled image starts and which way it grows.
enum class FillMethod {
    FromLeft,
    FromRight,
    FromBottom,
    FromTop,
    /// Around the centre, from the top.
    Clockwise,
    CounterClockwise,
};
ORVANE_DESCRIBE_ENUM(FillMethod, FromLeft, FromRight, FromBottom, FromTop, Clockwise,
                     CounterClockwise)

void AddSimpleSprite(Quads& quads, const Rect& area, const Sprite* sprite, PackedColor color);

/// The corners keep their size, unless the area is too small for them.
void AddSlicedSprite(Quads& quads, const Rect& area, const Sprite* sprite, PackedColor color);

/// `amount` runs from 0 to 1.
void AddFilledSprite(Quads& quads, const Rect& area, const Sprite* sprite, PackedColor color,
                     FillMethod method, float amount);

}  // namespace Orvane
