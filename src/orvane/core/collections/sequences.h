// What ArrayExtender and ListExtender have in common. Each takes any random-access range.
#pragma once

#include <algorithm>

#include "orvane/core/collections/elements.h"
#include "orvane/engine/host/random.h"

namespace Orvane::Core::Sequences {

using std::ranges::random_access_range;

/// For a collection, or a pointer to one or an optional one.
bool IsNullOrEmpty(const auto& items) {
    return IsAbsentOrEmpty(items);
}

/// Of the first equal element; the count when there is none.
template <random_access_range Items>
std::ptrdiff_t PositionOf(const Items& items, const ElementOf<Items>& value) {
    return std::find(std::begin(items), std::end(items), value) - std::begin(items);
}

// Those that give an element raise a RangeError when there is none.

template <random_access_range Items>
ElementOf<Items> GetLast(const Items& items) {
    return ElementAt(items, std::ssize(items) - 1);
}

template <random_access_range Items>
ElementOf<Items> Random(const Items& items) {
    return ElementAt(items, Random::Int(0, static_cast<int>(std::size(items))));
}

/// A value that is not among the items counts as standing just after the last. Without `loop`
/// each end is its own neighbour.
template <random_access_range Items>
ElementOf<Items> GetNext(const Items& items, const ElementOf<Items>& value, bool loop) {
    const auto count = std::ssize(items), next = PositionOf(items, value) + 1;
    return ElementAt(items, loop && count > 0 ? next % count : std::min(next, count - 1));
}

template <random_access_range Items>
ElementOf<Items> GetPrevious(const Items& items, const ElementOf<Items>& value, bool loop) {
    const auto at = PositionOf(items, value);
    return ElementAt(items, at > 0 ? at - 1 : loop ? std::ssize(items) - 1 : 0);
}

}  // namespace Orvane::Core::Sequences
