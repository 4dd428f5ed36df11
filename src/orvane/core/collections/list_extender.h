#pragma once

#include <functional>
#include <list>
#include <span>
#include <string>
#include <unordered_map>
#include <vector>

#include "orvane/base/text/strings.h"
#include "orvane/core/collections/sequences.h"
#include "orvane/core/conversion/type_extender.h"

/// Helpers on lists, linked lists and sets. Asking for an element that is not there raises a
/// RangeError. What draws at random is for the main thread only.
namespace Orvane::Core::ListExtender {

using Sequences::GetLast;
using Sequences::GetNext;
using Sequences::GetPrevious;
using Sequences::IsNullOrEmpty;
using Sequences::Random;

template <class T>
T First(const std::vector<T>& list) {
    return ElementAt(list, 0);
}

template <class T>
T Last(const std::vector<T>& list) {
    return GetLast(list);
}

template <class T>
bool Contains(const std::vector<T>& list, const std::predicate<const T&> auto& predicate) {
    return std::ranges::any_of(list, predicate);
}

template <class T>
int GetLen(const std::vector<T>& list,
           const std::type_identity_t<std::function<bool(const T&)>>& condition = {}) {
    return static_cast<int>(condition ? std::ranges::count_if(list, condition) : std::ssize(list));
}

/// What the elements point to is shared.
template <class T>
std::vector<T> Clone(const std::vector<T>& list) {
    return list;
}

template <class T>
std::vector<T> DeepClone(const std::vector<T>& list) {
    return TypeExtender::DeepCopy(list);
}

/// Moves the first equal element, if there is one, so that it ends at `index`.
template <class T>
void Move(std::vector<T>& list, const std::type_identity_t<T>& value, int index) {
    const auto from = std::find(list.begin(), list.end(), value);
    if (from == list.end()) return;
    const auto to = list.begin() + CheckedPosition(list, index);
    to < from ? std::rotate(to, from, from + 1) : std::rotate(from, from + 1, to + 1);
}

/// Keeps the first of each group of equal elements.
template <class T>
void ClearSame(std::vector<T>& list) {
    auto end = list.end();
    for (auto at = list.begin(); at != end; ++at) end = std::remove(at + 1, end, *at);
    list.erase(end, list.end());
}

/// Removes the last equal element, if there is one.
template <class T>
void RemoveBack(std::vector<T>& list, const std::type_identity_t<T>& value) {
    const auto found = std::find(list.rbegin(), list.rend(), value);
    if (found != list.rend()) list.erase(found.base() - 1);
}

template <class T>
std::vector<T>& RemoveExcessItems(std::vector<T>& list, int count) {
    if (count < std::ssize(list)) {
        list.erase(list.begin() + CheckedPosition(list, count), list.end());
    }
    return list;
}

/// Draws as often as the list is long, so it may miss an element that would be accepted.
template <class T>
Maybe<T> Random(const std::vector<T>& list, const std::predicate<const T&> auto& predicate) {
    for (auto attempts = list.size(); attempts > 0; --attempts) {
        if (auto drawn = Random(list); predicate(drawn)) return drawn;
    }
    return {};
}

/// With `remove` no element is drawn twice, and the draws end when none is left.
template <class T>
std::vector<T> Random(std::vector<T> list, int count, bool remove) {
    std::vector<T> drawn;
    while (std::ssize(drawn) < count) {
        drawn.push_back(Random(list));
        if (remove) list.erase(std::find(list.begin(), list.end(), drawn.back()));
        if (list.empty()) break;
    }
    return drawn;
}

/// Into one cycle through all positions: of two or more elements none stays in its place.
template <class T>
void Shuffle(std::vector<T>& list) {
    for (int at = static_cast<int>(list.size()) - 1; at > 0; --at) {
        std::iter_swap(list.begin() + at, list.begin() + Random::Int(0, at));
    }
}

template <class T>
void RemoveFromLinkedList(std::list<T>& list, const std::type_identity_t<T>& value) {
    list.remove(value);
}

template <class T>
void RemoveNullElements(std::list<T>& list) {
    list.remove_if(IsNullElement<T>);
}

/// Drops the nulls at the front and gives the first value. Raises a NullError when there is none.
template <class T>
T GetNotNullElements(std::list<T>& list) {
    list.erase(list.begin(), std::ranges::find_if_not(list, IsNullElement<T>));
    if (list.empty()) throw NullError("The linked list holds no value");
    return list.front();
}

template <class Set>
bool IsDifferent(const Set& a, const Set& b) {
    return a != b;
}

template <class Set>
bool IsDifferentByLinq(const Set& a, const Set& b) {
    return IsDifferent(a, b);
}

inline std::string ToStringWithSeparator(const std::vector<std::string>& list,
                                         std::string_view separator) {
    return Strings::Join(list, separator);
}

inline std::string ConvertListToString(const std::vector<std::string>& list, char separator) {
    return Strings::Join(list, {&separator, 1});
}

/// Finds the first value, in the order of first appearance, that occurs at least `count` times.
/// Without one `duplicateElement` is 0.
inline bool FindDuplicates(std::span<const int> list, int count, int& duplicateElement) {
    std::unordered_map<int, int> occurrences;
    for (const int value : list) ++occurrences[value];
    const auto found =
        std::ranges::find_if(list, [&](int value) { return occurrences[value] >= count; });
    duplicateElement = found == list.end() ? 0 : *found;
    return found != list.end();
}

}  // namespace Orvane::Core::ListExtender
