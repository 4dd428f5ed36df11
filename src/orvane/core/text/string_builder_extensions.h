// A text builder is a std::string.
#pragma once

#include <concepts>
#include <cstdint>
#include <string>
#include <string_view>
#include <variant>

/// Numbers for texts that change every frame: nothing is allocated while the builder has room.
/// Each operation gives its builder back. A base outside 2 to 16 raises a RangeError.
namespace StringBuilderExtensions {

inline constexpr unsigned defaultDecimalPlaces = 5;

/// The digits are padded on the left to `padAmount` places; a sign stands before the padding.
std::string& Concat(std::string& builder, std::uint32_t value, unsigned padAmount = 0,
                    char padChar = '0', unsigned base = 10);
std::string& Concat(std::string& builder, std::int32_t value, unsigned padAmount = 0,
                    char padChar = '0', unsigned base = 10);
/// Halves round away from zero. The padding is that of the whole part.
std::string& Concat(std::string& builder, float value,
                    unsigned decimalPlaces = defaultDecimalPlaces, unsigned padAmount = 0,
                    char padChar = '0');

/// A 32-bit number or a borrowed text. A value of any other type appends nothing.
struct Argument {
    template <class T>
    Argument(const T& given) {
        if constexpr (std::same_as<T, std::int32_t> || std::same_as<T, std::uint32_t> ||
                      std::same_as<T, float>) {
            value = given;
        } else if constexpr (std::convertible_to<const T&, std::string_view>) {
            value = std::string_view(given);
        }
    }

    std::variant<std::string_view, std::int32_t, std::uint32_t, float> value;
};

std::string& ConcatFormatValue(std::string& builder, Argument argument, unsigned padding,
                               unsigned base, unsigned decimalPlaces);

/// Fills "{0}" to "{3}". After a colon, zeros give the padding, and then "X" or "X8" asks for
/// hexadecimal and ".00" for decimal places. "{{" is one brace, and "}" needs no escape. A
/// placeholder that is not closed raises a RangeError.
std::string& ConcatFormat(std::string& builder, std::string_view format, Argument first,
                          Argument second = 0, Argument third = 0, Argument fourth = 0);

}  // namespace StringBuilderExtensions

namespace Orvane::Core::StringBuilderExtender {

/// `content` is a character or a text.
std::string& AppendIf(std::string& builder, bool isAppend, const auto& content) {
    return isAppend ? builder += content : builder;
}

}  // namespace Orvane::Core::StringBuilderExtender
