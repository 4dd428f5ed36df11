// What the collection helpers share. Their elements may be values, pointers or handles.
#pragma once

#include <concepts>
#include <optional>
#include <ranges>

#include "orvane/base/errors.h"
#include "orvane/base/reflection/reflect.h"

namespace Orvane::Core {

template <class Items>
using ElementOf = std::ranges::range_value_t<Items>;

/// A pointer, a handle or an optional.
template <class T>
concept Nullable = requires(const T& pointer) {
    *pointer;
    static_cast<bool>(pointer);
};

/// A T or null: T itself when it has a null of its own.
template <class T>
using Maybe = std::conditional_t<Nullable<T>, T, std::optional<T>>;

/// What a Nullable points to, and anything else itself. Null raises a NullError.
template <class T>
const auto& TargetOf(const T& element) {
    if constexpr (Nullable<T>) {
        if (!element) throw NullError("An element is null");
        return *element;
    } else {
        return element;
    }
}

/// A dead handle counts as null here.
template <class T>
bool IsNullElement(const T& element) {
    if constexpr (std::same_as<T, Value>) {
        return element.isNull();
    } else if constexpr (Nullable<T>) {
        return !element;
    } else {
        return false;
    }
}

/// For a collection, or a Nullable of one.
bool IsAbsentOrEmpty(const auto& items) {
    return IsNullElement(items) || std::empty(TargetOf(items));
}

/// Raises a RangeError for a position outside the items.
int CheckedPosition(const std::ranges::sized_range auto& items, std::ptrdiff_t position) {
    if (position >= 0 && position < std::ssize(items)) return static_cast<int>(position);
    throw RangeError(Format("There is no element {0} among {1}", position, std::size(items)));
}

template <std::ranges::random_access_range Items>
ElementOf<Items> ElementAt(const Items& items, std::ptrdiff_t position) {
    return items[CheckedPosition(items, position)];
}

}  // namespace Orvane::Core
