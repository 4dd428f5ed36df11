/*
 * Names the easing curves, for code and for reflection, and declares the function that evaluates
 * them.
 */
#pragma once

#include "orvane/base/reflection/enum_names.h"

namespace Orvane {

// clang-format off
enum class Ease {
    // The order is that of the table in ApplyEase, which uses the value as an index: OutQuad is 5,
    // the sixth curve there. A new ease needs its place in both, and in the description below.
    Linear,
    InSine, OutSine, InOutSine,
    InQuad, OutQuad, InOutQuad,
    InCubic, OutCubic, InOutCubic,
    InExpo, OutExpo, InOutExpo,
    InBack, OutBack, InOutBack,
    InElastic, OutElastic, InOutElastic,
    InBounce, OutBounce, InOutBounce,
};
// clang-format on
ORVANE_DESCRIBE_ENUM(Ease, Linear, InSine, OutSine, InOutSine, InQuad, OutQuad, InOutQuad, InCubic,
                     OutCubic, InOutCubic, InExpo, OutExpo, InOutExpo, InBack, OutBack, InOutBack,
                     InElastic, OutElastic, InOutElastic, InBounce, OutBounce, InOutBounce)

inline constexpr Ease defaultEase = Ease::OutQuad;

/// Exactly 0 at 0 and 1 at 1; some eases overshoot in between.
float ApplyEase(Ease ease, float progress);

}  // namespace Orvane
