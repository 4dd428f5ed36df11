#pragma once

#include <vector>

#include "orvane/base/reflection/reflect.h"

namespace Orvane {

struct CurveKey {
    float time = 0;
    float value = 0;
    /// The slopes with which the curve arrives and leaves.
    float inTangent = 0;
    float outTangent = 0;
    ORVANE_DESCRIBE(CurveKey, (), (time, value, inTangent, outTangent));
};

/// A smooth curve through keys, level before the first and after the last.
struct FloatCurve {
    /// By ascending time.
    std::vector<CurveKey> keys;
    ORVANE_DESCRIBE(FloatCurve, (), (keys));

    static FloatCurve Linear(float startTime, float startValue, float endTime, float endValue);

    /// 0 without keys.
    float Evaluate(float time) const;
};

}  // namespace Orvane
