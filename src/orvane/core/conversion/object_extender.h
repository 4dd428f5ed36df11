#pragma once

#include <ranges>

#include "orvane/core/collections/weights.h"
#include "orvane/core/conversion/type_extender.h"

namespace Orvane::Core::ObjectExtender {

/// Whether a pointer, an optional, a handle or a Value was never set. A handle whose target was
/// destroyed is not null: test the handle itself to learn whether that lives.
template <class T>
bool IsNull(const T& object) {
    if constexpr (requires { object.isSet(); }) {
        return !object.isSet();
    } else if constexpr (std::same_as<T, Value>) {
        return object.isNull();
    } else {
        static_assert(Nullable<T>, "This type is never null");
        return !object;
    }
}

bool IsNotNull(const auto& object) {
    return !IsNull(object);
}

/// Whether a Value, a pointer or a handle holds no T, as is so for null.
template <class T>
bool IsNot(const Value& object) {
    return object.object().As<T>() == nullptr;
}

/// For a list, or a pointer to one or an optional one.
template <class List>
bool IsNotNullAndEmpty(const List& list) {
    return !IsAbsentOrEmpty(list);
}

template <class T>
T MaxLimit(const T& value, const std::type_identity_t<T>& upperLimit) {
    return upperLimit < value ? upperLimit : value;
}

template <class T>
T MinLimit(const T& value, const std::type_identity_t<T>& lowerLimit) {
    return value < lowerLimit ? lowerLimit : value;
}

/// Draws one of the items, which are or point to an IWeight; null when none weighs anything.
/// Main thread only.
template <std::ranges::random_access_range Items>
Maybe<ElementOf<Items>> RandomByWeight(const Items& items) {
    const auto drawn = Weights::Draw(Weights::Of(items));
    if (!drawn) return {};
    return items[*drawn];
}

template <class T>
T Clone(const T& object) {
    return TypeExtender::DeepCopy(object);
}

}  // namespace Orvane::Core::ObjectExtender
