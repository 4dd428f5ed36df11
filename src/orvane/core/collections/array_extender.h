#pragma once

#include <functional>
#include <span>
#include <vector>

#include "orvane/core/collections/sequences.h"

/// Helpers on any random-access range. What draws at random is for the main thread only.
namespace Orvane::Core::ArrayExtender {

using Sequences::GetLast;
using Sequences::GetNext;
using Sequences::GetPrevious;
using Sequences::IsNullOrEmpty;
using Sequences::Random;
using std::ranges::random_access_range;

/// Keeps the length: every element becomes null, or its type's empty value.
template <random_access_range Items>
void Clear(Items& items) {
    std::ranges::fill(items, ElementOf<Items>());
}

template <random_access_range Items>
bool Contains(const Items& items, const ElementOf<Items>& value) {
    return Sequences::PositionOf(items, value) < std::ssize(items);
}

template <random_access_range Items>
Maybe<ElementOf<Items>> Find(const Items& items, const auto& predicate) {
    const auto found = std::ranges::find_if(items, predicate);
    if (found == std::end(items)) return {};
    return *found;
}

template <random_access_range Items>
std::vector<ElementOf<Items>> FindAll(const Items& items, const auto& predicate) {
    std::vector<ElementOf<Items>> accepted;
    std::ranges::copy_if(items, std::back_inserter(accepted), predicate);
    return accepted;
}

void ForEach(random_access_range auto&& items, const auto& action) {
    std::ranges::for_each(items, action);
}

/// Also when there are none.
bool IsAllNull(const random_access_range auto& items) {
    return std::ranges::all_of(items, [](const auto& element) { return IsNullElement(element); });
}

/// A copy without that element. A position outside the items raises a RangeError.
template <random_access_range Items>
std::vector<ElementOf<Items>> Remove(const Items& items, int index) {
    std::vector<ElementOf<Items>> rest(std::begin(items), std::end(items));
    rest.erase(rest.begin() + CheckedPosition(items, index));
    return rest;
}

inline void Reverse(std::span<int> numbers) {
    std::ranges::reverse(numbers);
}

/// Every position that holds the smallest number.
inline std::vector<int> GetMinIndex(std::span<const float> numbers) {
    const auto smallest = std::ranges::min_element(numbers);
    std::vector<int> positions;
    for (int at = 0; at < std::ssize(numbers); ++at) {
        if (numbers[at] == *smallest) positions.push_back(at);
    }
    return positions;
}

template <class T>
struct Differences {
    std::vector<T> onlyInResource;
    /// Once for each equal pair.
    std::vector<T> inBoth;
    std::vector<T> onlyInTarget;
};

template <random_access_range Items>
Differences<ElementOf<Items>> Comparision(const Items& resource, const Items& target) {
    const auto missingFrom = [](const Items& other) {
        return [&other](const auto& element) { return !Contains(other, element); };
    };
    Differences<ElementOf<Items>> result{
        FindAll(resource, missingFrom(target)), {}, FindAll(target, missingFrom(resource))};
    for (const auto& element : resource) {
        const auto pairs = std::count(std::begin(target), std::end(target), element);
        result.inBoth.insert(result.inBoth.end(), pairs, element);
    }
    return result;
}

template <random_access_range Items>
ElementOf<Items> Random(const Items& items, int& index) {
    index = Random::Int(0, static_cast<int>(std::size(items)));
    return ElementAt(items, index);
}

namespace Detail {

/// Ends early when no distinct element is left, or at the first pick that `mayPick` refuses.
template <class T>
std::vector<T> PickDistinct(std::vector<T> candidates, int count, const auto& mayPick) {
    if (count >= std::ssize(candidates)) return candidates;
    std::vector<T> picked;
    while (std::ssize(picked) < count && !candidates.empty() && mayPick(std::ssize(picked))) {
        picked.push_back(Random(candidates));
        std::erase(candidates, picked.back());
    }
    return picked;
}

}  // namespace Detail

/// Up to `count` distinct ones of the accepted elements; all of them, in order, when there are no
/// more than that.
template <random_access_range Items>
std::vector<ElementOf<Items>> Random(const Items& items, int count, const auto& predicate) {
    return Detail::PickDistinct(FindAll(items, predicate), count, [](auto) { return true; });
}

/// As Random, with each pick tried until its chance in `rate` succeeds. Since any chance above 0
/// does so in the end, a rate matters only when it is not: the picks end there. Too few rates raise
/// a RangeError.
template <random_access_range Items>
std::vector<ElementOf<Items>> RandomRate(const Items& items, int count, const auto& predicate,
                                         std::span<const float> rate) {
    return Detail::PickDistinct(FindAll(items, predicate), count,
                                [&](auto pick) { return ElementAt(rate, pick) > 0; });
}

}  // namespace Orvane::Core::ArrayExtender
