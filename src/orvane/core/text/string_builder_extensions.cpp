/*
 * Appends numbers and text to an existing string, directly or through a format with placeholders.
 * ConcatFormat copies the literal text and passes each filled placeholder to AppendByOptions,
 * which reads the padding, base and decimal places. ConcatFormatValue then picks the Concat
 * overload for the type that the Argument holds. Finite numbers are first written to arrays on the
 * stack, then padded and appended.
 */
#include "orvane/core/text/string_builder_extensions.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <limits>

#include "orvane/base/errors.h"
#include "orvane/base/text/format.h"
#include "orvane/base/text/strings.h"

namespace StringBuilderExtensions {
namespace {
using namespace Orvane;

/// The most that a float has, those of its smallest value; any further places are zeros.
constexpr int maxExactPlaces = 149;

/// `form` is what std::to_chars takes after the number.
void AppendPadded(std::string& builder, unsigned padAmount, char padChar, auto magnitude,
                  auto... form) {
    // The longest case is a 32-bit value in base 2, with 32 digits.
    std::array<char, 40> buffer;
    const auto* end = std::to_chars(buffer.begin(), buffer.end(), magnitude, form...).ptr;
    const std::string_view digits(buffer.cbegin(), end);
    if (digits.size() < padAmount) builder.append(padAmount - digits.size(), padChar);
    for (const char digit : digits) {
        // std::to_chars writes digits above 9 in lower case; this makes 255 in base 16 "FF".
        builder += digit >= 'a' ? static_cast<char>(digit - 'a' + 'A') : digit;
    }
}

unsigned TakeZeros(std::string_view& text) {
    // When nothing but zeros is left, the search gives npos, and the minimum turns that into the
    // length: "000" counts 3 and an empty text 0.
    const auto count = std::min(text.find_first_not_of('0'), text.size());
    text.remove_prefix(count);
    return static_cast<unsigned>(count);
}

/// `options` is what follows the selector in a placeholder.
void AppendByOptions(std::string& builder, Argument argument, std::string_view options) {
    unsigned padding = 0;
    unsigned base = 10;
    unsigned decimalPlaces = defaultDecimalPlaces;
    // ":000.00" gives padding 3 and 2 decimal places, and ":X8" gives base 16 and padding 8.
    // Options without the colon leave the defaults.
    if (options.starts_with(':')) {
        options.remove_prefix(1);
        padding = TakeZeros(options);
        if (options.starts_with('X')) {
            base = 16;
            // One digit is read, and it replaces the padding counted from the zeros.
            if (options.size() > 1 && Strings::IsDigit(options[1])) padding = options[1] - '0';
        } else if (options.starts_with('.')) {
            options.remove_prefix(1);
            decimalPlaces = TakeZeros(options);
        }
    }
    ConcatFormatValue(builder, argument, padding, base, decimalPlaces);
}

}  // namespace

std::string& Concat(std::string& builder, std::uint32_t value, unsigned padAmount, char padChar,
                    unsigned base) {
    if (base < 2 || base > 16) throw RangeError(Format("The base {0} is outside 2 to 16", base));
    AppendPadded(builder, padAmount, padChar, value, static_cast<int>(base));
    return builder;
}

std::string& Concat(std::string& builder, std::int32_t value, unsigned padAmount, char padChar,
                    unsigned base) {
    if (value < 0) builder += '-';
    // Widening to 64 bits first gives -2147483648 a magnitude, which 32 signed bits cannot hold.
    const auto magnitude = static_cast<std::uint32_t>(std::abs(std::int64_t{value}));
    return Concat(builder, magnitude, padAmount, padChar, base);
}

std::string& Concat(std::string& builder, float value, unsigned decimalPlaces, unsigned padAmount,
                    char padChar) {
    // Infinities and NaN have no digits to round or pad, so the padding and places are ignored.
    if (!std::isfinite(value)) {
        FormatArg(value).AppendTo(builder);
        return builder;
    }
    // All the places that the float has, which its lowest bit bounds, so that rounding them by hand
    // reads exact digits: scaling by tens in floats goes wrong past ten places.
    int exponent = 0;
    std::frexp(value, &exponent);
    // For 1.5, frexp gives 0.75 and exponent 1: the lowest bit is worth 2^-23, so 24 - 1 = 23
    // places are exact. From 8388608 on, the result is 0.
    const int exactPlaces =
        std::clamp(std::numeric_limits<float>::digits - exponent, 0, maxExactPlaces);
    // A zero in front takes a carry out of the whole part.
    std::array<char, 1 + std::numeric_limits<float>::max_exponent10 + 2 + maxExactPlaces> digits;
    digits[0] = '0';
    char* const end = std::to_chars(digits.data() + 1, digits.data() + digits.size(),
                                    std::abs(value), std::chars_format::fixed, exactPlaces)
                          .ptr;
    char* const point = std::find(digits.data() + 1, end, '.');
    // With no exact places std::to_chars writes no point, and `point` equals `end`.
    const auto places = point == end ? 0u : static_cast<unsigned>(end - point - 1);
    const auto kept = std::min(decimalPlaces, places);
    // Halves away from zero, as the digits are exact.
    if (kept < places && point[1 + kept] >= '5') {
        // The carry moves left over nines and the point. 9.96 to one place starts as "09.96...",
        // turns both nines into zeros and the front zero into 1, giving "10.0". That front zero
        // also ends the loop at the latest.
        for (char* digit = kept > 0 ? point + kept : point - 1;; --digit) {
            if (*digit == '.') continue;
            if (*digit != '9') {
                ++*digit;
                break;
            }
            *digit = '0';
        }
    }

    // The front zero belongs to the number only once a carry has changed it.
    const std::string_view whole(digits[0] == '0' ? digits.data() + 1 : digits.data(), point);
    // Without places the number is a whole one, and a whole zero has no sign.
    if (value < 0 && (decimalPlaces > 0 || whole != "0")) builder += '-';
    if (whole.size() < padAmount) builder.append(padAmount - whole.size(), padChar);
    builder += whole;
    if (decimalPlaces == 0) return builder;
    builder += '.';
    builder.append(point + 1, kept);
    // Places asked for beyond the exact ones are filled with zeros.
    return builder.append(decimalPlaces - kept, '0');
}

std::string& ConcatFormatValue(std::string& builder, Argument argument, unsigned padding,
                               unsigned base, unsigned decimalPlaces) {
    // Floats ignore the base, integers ignore the decimal places, and text ignores all three
    // settings.
    return std::visit(
        [&]<class T>(T value) -> std::string& {
            if constexpr (std::same_as<T, float>) {
                return Concat(builder, value, decimalPlaces, padding);
            } else if constexpr (std::integral<T>) {
                return Concat(builder, value, padding, '0', base);
            } else {
                return builder += value;
            }
        },
        argument.value);
}

std::string& ConcatFormat(std::string& builder, std::string_view format, Argument first,
                          Argument second, Argument third, Argument fourth) {
    const std::array arguments{first, second, third, fourth};
    for (auto rest = format;;) {
        const auto brace = rest.find('{');
        // Without a further brace, substr takes all that is left, so the tail is appended before
        // the return.
        builder += rest.substr(0, brace);
        if (brace == rest.npos) return builder;
        rest.remove_prefix(brace + 1);

        // Tested before the search for "}", because a doubled brace opens no placeholder and needs
        // no closing one.
        if (rest.starts_with('{')) {
            builder += '{';
            rest.remove_prefix(1);
            continue;
        }
        const auto end = rest.find('}');
        if (end == rest.npos) throw RangeError(Format("\"{0}\" ends inside a placeholder", format));
        // The brace just found means `rest` is not empty, so front() is valid. Any other selector
        // appends nothing: "{7}" vanishes from the text. For "0:X8}" the options are ":X8".
        if (const char selector = rest.front(); selector >= '0' && selector <= '3') {
            AppendByOptions(builder, arguments[selector - '0'], rest.substr(1, end - 1));
        }
        rest.remove_prefix(end + 1);
    }
}

}  // namespace StringBuilderExtensions
