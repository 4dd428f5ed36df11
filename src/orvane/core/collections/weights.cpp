#include "orvane/core/collections/weights.h"

#include <numeric>

#include "orvane/engine/host/random.h"

namespace Orvane::Core::Weights {

std::optional<int> Pick(std::span<const float> weights, float draw) {
    std::optional<int> lastPositive;
    float start = 0;
    for (int at = 0; at < std::ssize(weights); ++at) {
        if (start <= draw && draw < start + weights[at]) return at;
        if (weights[at] > 0) lastPositive = at;
        start += weights[at];
    }
    return lastPositive;
}

std::optional<int> Draw(std::span<const float> weights) {
    return Pick(weights, Random::Float(0, std::accumulate(weights.begin(), weights.end(), 0.0f)));
}

}  // namespace Orvane::Core::Weights
