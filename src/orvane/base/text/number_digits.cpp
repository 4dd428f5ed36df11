/*
 * Holds numbers as decimal digits with a movable point, so that rounding and scaling work on text
 * and not on binary fractions.
 */
#include "orvane/base/text/number_digits.h"

#include <algorithm>
#include <cstdlib>
#include <iterator>

#include <fmt/format.h>

#include "orvane/base/text/parse.h"
#include "orvane/base/text/strings.h"

namespace Orvane::Detail {
namespace {

void DropTrailingZeros(NumberDigits& number) {
    // Only `digits` shrinks, since `point` counts from the front. If nothing is left, the reset
    // also clears the sign and the point.
    number.digits.erase(number.digits.find_last_not_of('0') + 1);
    if (number.digits.empty()) number = {};
}

}  // namespace

NumberDigits NumberDigits::Parse(std::string_view text) {
    NumberDigits number{.isNegative = text.starts_with('-')};
    if (number.isNegative) text.remove_prefix(1);
    const auto mantissa = text.substr(0, text.find('e'));
    std::ranges::copy_if(mantissa, std::back_inserter(number.digits), Strings::IsDigit);
    // Without a "." the point stands after the last digit. "1.25e+03" gives the digits "125" and a
    // point of 1 + 3 = 4, so 0.125 times 10^4.
    number.point = static_cast<int>(std::min(mantissa.find('.'), mantissa.size()));
    if (mantissa != text) {
        number.point += ParseNumber<int>(text.substr(mantissa.size() + 1)).value_or(0);
    }
    DropTrailingZeros(number);
    return number;
}

char NumberDigits::At(int place) const {
    // With "125" and a point of 4, place 3 is index 0, the "1"; place 0 is index 3, past the end,
    // and reads as "0".
    const int index = point - 1 - place;
    return index >= 0 && index < count() ? digits[index] : '0';
}

void NumberDigits::Shift(int places) {
    if (!digits.empty()) point += places;
}

void NumberDigits::RoundToDigits(int significant) {
    if (significant >= count()) return;
    const bool roundsUp = significant >= 0 && digits[significant] >= '5';
    digits.resize(std::max(significant, 0));
    if (!roundsUp) return DropTrailingZeros(*this);

    // Nines that would carry are dropped and the digit before them goes up: "1996" to three digits
    // becomes "2". If all were nines, 9.96 to two digits becomes "1" with the point one further,
    // which is 10.
    digits.erase(digits.find_last_not_of('9') + 1);
    if (digits.empty()) {
        digits = "1";
        ++point;
    } else {
        ++digits.back();
    }
}

void AppendExponent(std::string& out, char letter, int exponent, bool showsPlus, int minDigits) {
    out += letter;
    if (exponent < 0 || showsPlus) out += exponent < 0 ? '-' : '+';
    fmt::format_to(std::back_inserter(out), "{:0{}}", std::abs(exponent), minDigits);
}

}  // namespace Orvane::Detail
