// Numbers from content and callers that mean something only within bounds.
#pragma once

#include <cmath>
#include <limits>
#include <string>
#include <string_view>
#include <type_traits>

#include "orvane/base/errors.h"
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

}  // namespace Orvane
