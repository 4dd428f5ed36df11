#pragma once

#include <algorithm>
#include <optional>
#include <span>
#include <vector>

#include "orvane/core/collections/elements.h"

namespace Orvane::Core {

class IWeight {
public:
    virtual ~IWeight() = default;

    virtual int weight() const = 0;
};

/// The one weighted draw behind all that offer it. Results are positions.
namespace Weights {

/// The weights of items that are numbers, or that are or point to an IWeight.
template <std::ranges::input_range Items>
std::vector<float> Of(const Items& items) {
    std::vector<float> weights;
    for (const auto& item : items) {
        if constexpr (std::is_arithmetic_v<ElementOf<Items>>) {
            weights.push_back(static_cast<float>(item));
        } else {
            weights.push_back(static_cast<float>(TargetOf(item).weight()));
        }
    }
    return weights;
}

/// With the weights laid end to end, the one on which `draw` falls; the very end belongs to the
/// last positive one. Nothing when none is positive.
std::optional<int> Pick(std::span<const float> weights, float draw);
/// Main thread only.
std::optional<int> Draw(std::span<const float> weights);

/// The first of the heaviest; 0 when none is above 0.
int Heaviest(const std::ranges::input_range auto& weights) {
    const auto first = std::ranges::begin(weights);
    const auto heaviest = std::ranges::max_element(weights);
    return !std::ranges::empty(weights) && *heaviest > 0 ? static_cast<int>(heaviest - first) : 0;
}

}  // namespace Weights

namespace WeightUtil {

/// The first of the heaviest items, or the first of all when none weighs anything. An empty list
/// raises a RangeError.
template <std::ranges::random_access_range Items>
ElementOf<Items> GetMaxWeight(const Items& items) {
    std::vector<int> weights;
    for (const auto& item : items) weights.push_back(TargetOf(item).weight());
    return ElementAt(items, Weights::Heaviest(weights));
}

}  // namespace WeightUtil
}  // namespace Orvane::Core
