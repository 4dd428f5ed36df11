/*
 * Writes numbers by a letter pattern or a picture. AppendNumber first tries the direct route for
 * whole numbers, and settles NaN and infinities by itself. What remains becomes NumberDigits,
 * which AppendStandard handles for letters and AppendPicture for everything else. The helpers take
 * the digits by value, so each may round and shift its own copy.
 */
#include "orvane/base/text/number_format.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <iterator>
#include <optional>

#include <fmt/format.h>

#include "orvane/base/errors.h"
#include "orvane/base/text/format.h"
#include "orvane/base/text/number_digits.h"
#include "orvane/base/text/parse.h"
#include "orvane/base/text/strings.h"

namespace Orvane {
namespace {
using Detail::NumberDigits;

/// A letter and a precision, as in "F2".
struct Standard {
    /// In upper case.
    char letter;
    // Decides the case of the exponent letter and of hexadecimal digits.
    bool isLower;
    // When empty, each letter falls back on its own default.
    std::optional<int> precision;
};

// Gives nothing for a pattern that must be read as a picture, which includes a letter with three
// or more digits, such as "F123".
std::optional<Standard> ParseStandard(std::string_view pattern) {
    if (pattern.empty()) return Standard{'G'};
    const char first = pattern.front();
    const bool isLower = first >= 'a' && first <= 'z';
    const auto digits = pattern.substr(1);
    if (!isLower && (first < 'A' || first > 'Z')) return std::nullopt;
    if (digits.size() > 2 || !std::ranges::all_of(digits, Strings::IsDigit)) return std::nullopt;
    return Standard{isLower ? static_cast<char>(first - 'a' + 'A') : first, isLower,
                    ParseNumber<int>(digits)};
}

// std::to_chars without a precision writes the shortest text that reads back as the same number,
// so no digits are lost or made up here.
template <class T>
NumberDigits DigitsOf(T number) {
    std::array<char, 32> text;
    if constexpr (std::integral<T>) {
        return NumberDigits::Parse(
            {text.begin(), std::to_chars(text.begin(), text.end(), number).ptr});
    } else {
        const auto form = std::chars_format::scientific;
        return NumberDigits::Parse(
            {text.begin(), std::to_chars(text.begin(), text.end(), number, form).ptr});
    }
}

void AppendFixed(std::string& out, NumberDigits number, int decimals, bool isGrouped = false,
                 std::string_view currency = {}) {
    // Rounding comes before the sign, because it may leave zero, which has none: -0.001 with two
    // decimals is "0.00".
    number.RoundToDecimals(decimals);
    if (number.isNegative) out += '-';
    out += currency;
    // Starting at place 0 or higher gives fractions their leading zero, as in "0.05".
    for (int place = std::max(number.point - 1, 0); place >= -decimals; --place) {
        if (place == -1) out += '.';
        out += number.At(place);
        if (isGrouped && place > 0 && place % 3 == 0) out += ',';
    }
}

void AppendScientific(std::string& out, NumberDigits number, int decimals, bool isLower,
                      int exponentDigits) {
    // Rounding comes before the exponent is taken, since it can move the point: 9.996 with two
    // decimals becomes 10.0 and so "1.00E+001", not "10.00E+000".
    number.RoundToDigits(decimals + 1);
    const int exponent = number.digits.empty() ? 0 : number.point - 1;
    number.Shift(-exponent);
    AppendFixed(out, number, decimals);
    Detail::AppendExponent(out, isLower ? 'e' : 'E', exponent, true, exponentDigits);
}

/// Plain from 0.0001 up to `precision` whole digits, and scientific beyond.
void AppendGeneral(std::string& out, NumberDigits number, int precision, bool isLower) {
    number.RoundToDigits(precision);
    // The point is checked after rounding. 0.0001 has a point of -3 and stays plain, while 0.00001
    // has -4 and turns scientific.
    if (number.point > precision || number.point < -3) {
        AppendScientific(out, number, number.count() - 1, isLower, 2);
    } else {
        AppendFixed(out, number, std::max(number.count() - number.point, 0));
    }
}

/// `fullPrecision` is how many digits the number's type holds.
void AppendStandard(std::string& out, NumberDigits number, Standard pattern, int fullPrecision) {
    const auto [letter, isLower, precision] = pattern;
    switch (letter) {
        case 'C': return AppendFixed(out, number, precision.value_or(2), true, "$");
        case 'E': return AppendScientific(out, number, precision.value_or(6), isLower, 3);
        case 'F': return AppendFixed(out, number, precision.value_or(2));
        case 'N': return AppendFixed(out, number, precision.value_or(2), true);
        case 'P':
            // Scaling first makes the decimals count in percent: 0.1234 gives "12.34%".
            number.Shift(2);
            AppendFixed(out, number, precision.value_or(2), true);
            return out.push_back('%');
        case 'G':
            // "G0" is treated like "G" without a precision.
            if (precision && *precision > 0) return AppendGeneral(out, number, *precision, isLower);
            [[fallthrough]];
        case 'R':
            // The precision is never below the digit count, so nothing is rounded; it only sets
            // where scientific form begins.
            return AppendGeneral(out, number, std::max(number.count(), fullPrecision), isLower);
        // "D" and "X" end here for fractions, because AppendWhole handles them for whole numbers
        // only.
        default: throw FormatError(Format("The pattern \"{0}\" does not suit the number", letter));
    }
}

/// False for the patterns that whole numbers share with fractions.
template <std::integral T>
bool AppendWhole(std::string& out, T number, Standard pattern) {
    const auto to = std::back_inserter(out);
    const int width = std::max(pattern.precision.value_or(1), 1);
    if (pattern.letter == 'D' || (pattern.letter == 'G' && !pattern.precision)) {
        // The width of fmt includes the minus sign, so one more is asked for: -5 with "D3" gives
        // "-005".
        fmt::format_to(to, "{:0{}}", number, width + (number < 0 ? 1 : 0));
    } else if (pattern.letter == 'X') {
        // Negative numbers show their two's complement: -1 as an int32_t gives "FFFFFFFF".
        fmt::format_to(to, fmt::runtime(pattern.isLower ? "{:0{}x}" : "{:0{}X}"),
                       static_cast<std::make_unsigned_t<T>>(number), width);
    } else {
        return false;
    }
    return true;
}

}  // namespace

template <class T>
void AppendNumber(std::string& out, T number, std::string_view pattern) {
    const auto standard = ParseStandard(pattern);
    if constexpr (std::integral<T>) {
        if (standard && AppendWhole(out, number, *standard)) return;
    } else if (!std::isfinite(number)) {
        // This must come before DigitsOf, as NumberDigits holds finite numbers only. The pattern
        // plays no part.
        out += std::isnan(number) ? "NaN" : number < 0 ? "-Infinity" : "Infinity";
        return;
    }
    // Twenty digits hold the largest uint64_t, so whole numbers never turn scientific for lack of
    // room.
    constexpr int fullPrecision = std::integral<T> ? 20 : std::same_as<T, float> ? 7 : 15;
    if (standard) return AppendStandard(out, DigitsOf(number), *standard, fullPrecision);
    Detail::AppendPicture(out, DigitsOf(number), pattern);
}

// The template body is visible only here, so a further number type needs its own line.
template void AppendNumber(std::string&, std::int32_t, std::string_view);
template void AppendNumber(std::string&, std::int64_t, std::string_view);
template void AppendNumber(std::string&, std::uint64_t, std::string_view);
template void AppendNumber(std::string&, float, std::string_view);
template void AppendNumber(std::string&, double, std::string_view);

}  // namespace Orvane
