// Numbers and flags from text, the same under every locale. White space may stand around them.
#pragma once

#include <charconv>
#include <concepts>
#include <optional>
#include <string_view>

namespace Orvane {

namespace Detail {
/// Without the white space and the "+" that std::from_chars does not read.
std::string_view BareNumber(std::string_view text);
}  // namespace Detail

/// A sign and decimal digits. Nothing for any other text, or a number that T cannot hold.
template <std::integral T>
std::optional<T> ParseNumber(std::string_view text) {
    text = Detail::BareNumber(text);
    T number{};
    const auto [end, error] = std::from_chars(text.begin(), text.end(), number);
    if (error != std::errc() || end != text.end()) return std::nullopt;
    return number;
}

/// For float and double. Also reads a fraction, an exponent, "," among the whole digits, "NaN" and
/// "Infinity". A number too small for T is 0, and one too large gives nothing.
template <std::floating_point T>
std::optional<T> ParseNumber(std::string_view text);

/// "True" or "False" in any letter case.
std::optional<bool> ParseFlag(std::string_view text);

}  // namespace Orvane
