/*
 * Clamps, rounds and draws by weight for float values. Both roundings share one helper, which
 * checks the digits. The weighted draws rest on Weights, and the repeated one changes the caller's
 * weights as it goes.
 */
#include "orvane/core/math/float_extender.h"

#include <algorithm>
#include <cmath>

#include "orvane/core/collections/weights.h"
#include "orvane/engine/host/random.h"
#include "orvane/engine/tween/tweens.h"

namespace Orvane::Core::FloatExtender {
namespace {

double RoundToDecimals(double value, int digits) {
    if (digits < 0 || digits > 15) throw RangeError(Format("Cannot round to {0} digits", digits));
    // From here on a double has no decimals, and scaling it could only do harm.
    if (std::abs(value) >= 1e16) return value;
    // With 2 digits, 0.125 scales to 12.5, which goes to the even 12 and comes back as 0.12.
    const double scale = std::pow(10.0, digits);
    return std::nearbyint(value * scale) / scale;
}

}  // namespace

float Clamp(float value, float from, float to) {
    return std::clamp(value, std::min(from, to), std::max(from, to));
}

float Spite(float value, float from, float to) {
    return to - value > value - from ? from : to;
}

bool RandomSuccess(float value) {
    // 0 and 1 are settled without a draw, so 0 fails even if the draw would be 0.
    return value == 1 || (value != 0 && value >= Random::Float());
}

int MaxWeight(std::span<const float> weights) {
    return Weights::Heaviest(weights);
}

int RandomWeight(std::span<const float> weights) {
    return Weights::Draw(weights).value_or(0);
}

std::vector<int> RandomWeight(std::span<float> weights, int count) {
    std::vector<int> positions;
    while (std::ssize(positions) < count) {
        // With weights {0, 3} and a count of 3 the result is 1, 0, 0: once no weight is above 0,
        // the draw falls back to position 0.
        positions.push_back(CheckedPosition(weights, RandomWeight(weights)));
        weights[positions.back()] = 0;
    }
    return positions;
}

float Round(double value, int digits) {
    return static_cast<float>(RoundToDecimals(value, digits));
}

std::string ToString(double value, int digits) {
    return ToText(RoundToDecimals(value, digits));
}

Tween TweenTo(float self, float end, float duration, Ease ease) {
    return Tweens::Between(self, end, duration, [](float) {}).SetEase(ease);
}

}  // namespace Orvane::Core::FloatExtender
