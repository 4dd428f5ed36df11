/*
 * Finds the two keys around a time and blends them with a cubic Hermite curve; Linear gives both
 * keys the slope of the line, so that the blend comes out straight.
 */
#include "orvane/base/math/float_curve.h"

#include <algorithm>

#include <glm/gtx/spline.hpp>

namespace Orvane {

FloatCurve FloatCurve::Linear(float startTime, float startValue, float endTime, float endValue) {
    const float slope = endTime > startTime ? (endValue - startValue) / (endTime - startTime) : 0;
    return {{{startTime, startValue, slope, slope}, {endTime, endValue, slope, slope}}};
}

float FloatCurve::Evaluate(float time) const {
    if (keys.empty()) return 0;
    // The first key after `time`, so of several keys at one time the last counts, and `span` below
    // is above 0.
    const auto next =
        std::ranges::find_if(keys, [&](const CurveKey& key) { return key.time > time; });
    if (next == keys.begin()) return keys.front().value;
    if (next == keys.end()) return keys.back().value;

    const auto& from = next[-1];
    const float span = next->time - from.time;
    // Slopes are per unit of time but hermite runs from 0 to 1, hence the factor: a slope of 5
    // over a span of 2 becomes 10.
    return glm::hermite(glm::vec2(from.value), glm::vec2(from.outTangent * span),
                        glm::vec2(next->value), glm::vec2(next->inTangent * span),
                        (time - from.time) / span)
        .x;
}

}  // namespace Orvane
