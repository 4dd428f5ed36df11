#include "orvane/core/text/string_builder_extensions.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>

#include "orvane/base/errors.h"
#include "orvane/base/text/format.h"
#include "orvane/base/text/strings.h"

namespace StringBuilderExtensions {
namespace {
using namespace Orvane;

/// As many as a 64-bit number can count; any further places are zeros.
constexpr unsigned maxComputedPlaces = 18;

/// `form` is what std::to_chars takes after the number.
void AppendPadded(std::string& builder, unsigned padAmount, char padChar, auto magnitude,
                  auto... form) {
    std::array<char, 40> buffer;
    const auto* end = std::to_chars(buffer.begin(), buffer.end(), magnitude, form...).ptr;
    const std::string_view digits(buffer.cbegin(), end);
    if (digits.size() < padAmount) builder.append(padAmount - digits.size(), padChar);
    for (const char digit : digits) {
        builder += digit >= 'a' ? static_cast<char>(digit - 'a' + 'A') : digit;
    }
}

unsigned TakeZeros(std::string_view& text) {
    const auto count = std::min(text.find_first_not_of('0'), text.size());
    text.remove_prefix(count);
    return static_cast<unsigned>(count);
}

/// `options` is what follows the selector in a placeholder.
void AppendByOptions(std::string& builder, Argument argument, std::string_view options) {
    unsigned padding = 0;
    unsigned base = 10;
    unsigned decimalPlaces = defaultDecimalPlaces;
    if (options.starts_with(':')) {
        options.remove_prefix(1);
        padding = TakeZeros(options);
        if (options.starts_with('X')) {
            base = 16;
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
    const auto magnitude = static_cast<std::uint32_t>(std::abs(std::int64_t{value}));
    return Concat(builder, magnitude, padAmount, padChar, base);
}

std::string& Concat(std::string& builder, float value, unsigned decimalPlaces, unsigned padAmount,
                    char padChar) {
    if (!std::isfinite(value)) {
        FormatArg(value).AppendTo(builder);
        return builder;
    }
    if (decimalPlaces == 0) value = std::round(value);

    float whole = 0;
    float scaled = std::modf(std::abs(value), &whole);
    const unsigned computedPlaces = std::min(decimalPlaces, maxComputedPlaces);
    std::uint64_t one = 1;
    for (unsigned place = 0; place < computedPlaces; ++place) {
        scaled *= 10;
        one *= 10;
    }
    const auto fraction = static_cast<std::uint64_t>(std::round(scaled));
    if (fraction >= one) ++whole;

    if (value < 0) builder += '-';
    AppendPadded(builder, padAmount, padChar, whole, std::chars_format::fixed, 0);
    if (decimalPlaces == 0) return builder;
    builder += '.';
    AppendPadded(builder, computedPlaces, '0', fraction % one);
    return builder.append(decimalPlaces - computedPlaces, '0');
}

std::string& ConcatFormatValue(std::string& builder, Argument argument, unsigned padding,
                               unsigned base, unsigned decimalPlaces) {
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
        builder += rest.substr(0, brace);
        if (brace == rest.npos) return builder;
        rest.remove_prefix(brace + 1);

        if (rest.starts_with('{')) {
            builder += '{';
            rest.remove_prefix(1);
            continue;
        }
        const auto end = rest.find('}');
        if (end == rest.npos) throw RangeError(Format("\"{0}\" ends inside a placeholder", format));
        if (const char selector = rest.front(); selector >= '0' && selector <= '3') {
            AppendByOptions(builder, arguments[selector - '0'], rest.substr(1, end - 1));
        }
        rest.remove_prefix(end + 1);
    }
}

}  // namespace StringBuilderExtensions
