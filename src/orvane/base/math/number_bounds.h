// Numbers from content and callers that mean something only within bounds.
#pragma once

#include <cmath>
#include <limits>
#include <string>
#include <string_view>
#include <type_traits>

#include "orvane/base/errors.h"
#include "orvane/base/math/vectors.h"
#include "orvane/base/text/format.h"

namespace Orvane {

/// Wider than any float, for a bound that is not there.
inline constexpr double anyFinite = std::numeric_limits<double>::max();

/// Raises an ErrorType that names `what` unless `number` is finite and from `least` to `most`.
template <class ErrorType = RangeError, class Number>
    requires std::is_arithmetic_v<Number>
void CheckNumber(std::string_view what, Number number, double least = -anyFinite,
                 double most = anyFinite) {
    if (std::isfinite(number) && number >= least && number <= most) return;
    const auto bounds = !std::isfinite(number) ? std::string()
                        : most == anyFinite    ? Format(": it is at least {0}", least)
                        : least == -anyFinite  ? Format(": it is at most {0}", most)
                                               : Format(": it is from {0} to {1}", least, most);
    throw ErrorType(Format("{0} cannot be {1}{2}", what, number, bounds));
}

/// As CheckNumber, for a number that must lie above `bound`.
template <class ErrorType = RangeError, class Number>
    requires std::is_arithmetic_v<Number>
void CheckAbove(std::string_view what, Number number, double bound) {
    CheckNumber<ErrorType>(what, number);
    if (number <= bound) {
        throw ErrorType(Format("{0} cannot be {1}: it is above {2}", what, number, bound));
    }
}

/// Each of the vector's numbers, as CheckNumber.
template <class ErrorType = RangeError, glm::length_t Size>
void CheckNumbers(std::string_view what, glm::vec<Size, float> numbers, double least = -anyFinite,
                  double most = anyFinite) {
    for (glm::length_t at = 0; at < Size; ++at) {
        CheckNumber<ErrorType>(what, numbers[at], least, most);
    }
}

}  // namespace Orvane
