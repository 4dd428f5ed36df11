/*
 * Maps a progress to its eased value through a table of GLM's easing functions, indexed by the
 * number of the Ease.
 */
#include "orvane/engine/tween/ease.h"

#include <array>

#include <glm/gtx/easing.hpp>

namespace Orvane {

float ApplyEase(Ease ease, float progress) {
    // Written as a negation so that a progress that is no number also gives 0.
    if (!(progress > 0)) return 0;
    // The ends skip the curves, whose rounding could miss the exact value.
    if (progress >= 1) return 1;

    using namespace glm;
    // clang-format off
    static constexpr std::array<float (*)(const float&), 22> curves{
        linearInterpolation,
        sineEaseIn, sineEaseOut, sineEaseInOut,
        quadraticEaseIn, quadraticEaseOut, quadraticEaseInOut,
        cubicEaseIn, cubicEaseOut, cubicEaseInOut,
        exponentialEaseIn, exponentialEaseOut, exponentialEaseInOut,
        backEaseIn, backEaseOut, backEaseInOut,
        elasticEaseIn, elasticEaseOut, elasticEaseInOut,
        bounceEaseIn, bounceEaseOut, bounceEaseInOut,
    };
    // clang-format on
    return curves.at(static_cast<std::size_t>(ease))(progress);
}

}  // namespace Orvane
