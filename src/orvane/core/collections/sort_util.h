#pragma once

#include <algorithm>
#include <span>
#include <string>
#include <vector>

#include "orvane/core/collections/elements.h"

namespace Orvane::Core {

class ISortable {
public:
    virtual ~ISortable() = default;

    /// The game decides what a condition's name means.
    virtual int GetSortPriority(const std::string& condition) const = 0;
};

enum class SortType { Up, Down };
ORVANE_DESCRIBE_ENUM(SortType, Up, Down)

namespace SortUtil {

/// The first condition whose priorities differ decides; records equal under all end in any
/// order. The elements are or point to an ISortable; a null one raises a NullError.
template <class T>
void SortMultiple(std::vector<T>& list, const std::vector<std::string>& sortConditions,
                  SortType sortType) {
    // An error in mid-sort would lose elements.
    for (const auto& element : list) TargetOf(element);
    std::ranges::sort(list, [&](const T& a, const T& b) {
        for (const auto& condition : sortConditions) {
            const int first = TargetOf(a).GetSortPriority(condition);
            const int second = TargetOf(b).GetSortPriority(condition);
            if (first != second) return (first < second) == (sortType == SortType::Up);
        }
        return false;
    });
}

template <class T>
void Sort(std::vector<T>& list, const std::string& sortCondition, SortType sortType) {
    SortMultiple(list, {sortCondition}, sortType);
}

// For these two both ends are included, and one outside the numbers raises a RangeError.

/// Ascending, in n log n time and log n depth whatever the order.
void SortFast(std::span<int> numbers, int low, int high);
/// Partitions around the number at `low`, with the greater ones after it, and gives its position.
int SortUnit(std::span<int> numbers, int low, int high);

}  // namespace SortUtil
}  // namespace Orvane::Core
