#include "orvane/core/collections/sort_util.h"

namespace Orvane::Core::SortUtil {

void SortFast(std::span<int> numbers, int low, int high) {
    if (low >= high) return;
    std::sort(numbers.begin() + CheckedPosition(numbers, low),
              numbers.begin() + CheckedPosition(numbers, high) + 1);
}

int SortUnit(std::span<int> numbers, int low, int high) {
    const int pivot = ElementAt(numbers, low);
    if (low < high) CheckedPosition(numbers, high);
    while (low < high) {
        while (low < high && numbers[high] > pivot) --high;
        numbers[low] = numbers[high];
        while (low < high && numbers[low] <= pivot) ++low;
        numbers[high] = numbers[low];
    }
    numbers[low] = pivot;
    return high;
}

}  // namespace Orvane::Core::SortUtil
