/*
 * Supplies the arithmetic that attribute values and limits share, for the types listed in
 * Operable. Add, Subtract and Multiply go through one helper that makes whole numbers wrap, while
 * Divide checks its operands itself and raises.
 */
#pragma once

#include <concepts>
#include <cstdint>
#include <functional>
#include <limits>
#include <type_traits>

#include <boost/mp11/algorithm.hpp>

#include "orvane/base/errors.h"
#include "orvane/gameplay/attributes/decimal.h"

namespace Orvane::AttributeKit {

template <class T>
concept Operable = boost::mp11::mp_contains<
    boost::mp11::mp_list<int, float, double, std::int64_t, Decimal, std::int16_t, std::uint16_t,
                         std::uint8_t, std::int8_t>,
    T>::value;

/// Arithmetic in T's own width. Whole numbers wrap.
namespace MathOperations {

namespace Detail {

template <class T>
T Compute(const T& a, const T& b, auto operation) {
    if constexpr (std::integral<T>) {
        // Unsigned arithmetic may overflow without undefined behaviour, and the cast keeps the low
        // bits: 127 + 1 as int8_t gives -128.
        return static_cast<T>(
            operation(static_cast<std::uint64_t>(a), static_cast<std::uint64_t>(b)));
    } else {
        return operation(a, b);
    }
}

}  // namespace Detail

template <class T>
T Add(const T& attribute, const T& other) {
    return Detail::Compute(attribute, other, std::plus());
}

template <class T>
T Subtract(const T& attribute, const T& other) {
    return Detail::Compute(attribute, other, std::minus());
}

template <class T>
T Multiply(const T& attribute, const T& other) {
    return Detail::Compute(attribute, other, std::multiplies());
}

/// Raises a DivideByZeroError, also for floats, and an OverflowError for the smallest whole number
/// over -1.
template <class T>
T Divide(const T& attribute, const T& other) {
    if (other == T()) throw DivideByZeroError("Division by zero is not allowed.");
    if constexpr (std::signed_integral<T>) {
        if (other == -1 && attribute == std::numeric_limits<T>::min()) {
            throw OverflowError("The smallest whole number cannot be divided by -1");
        }
    }
    // Divides in T and not through Compute, where a negative number would become a huge unsigned
    // one and give another quotient. The cast undoes the promotion of narrow types to int.
    return static_cast<T>(attribute / other);
}

}  // namespace MathOperations
}  // namespace Orvane::AttributeKit
