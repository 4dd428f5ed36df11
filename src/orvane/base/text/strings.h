#pragma once

#include <ranges>
#include <string>
#include <string_view>
#include <vector>

/// Everyday operations on UTF-8 text, the same under every locale.
namespace Orvane::Strings {

inline constexpr std::string_view whiteSpace = " \t\n\v\f\r";

constexpr bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

constexpr bool Contains(std::string_view text, std::string_view part) {
    return text.find(part) != text.npos;
}

/// A view into `text`, without any of `characters` at its ends.
std::string_view Trim(std::string_view text, std::string_view characters = whiteSpace);

/// Empty pieces are kept, so there is always at least one. An empty separator splits nothing.
std::vector<std::string> Split(std::string_view text, std::string_view separator);
std::vector<std::string> Split(std::string_view text, char separator);

std::string Join(const std::ranges::input_range auto& pieces, std::string_view separator) {
    std::string text;
    std::string_view gap;
    for (const auto& piece : pieces) {
        text.append(gap).append(piece);
        gap = separator;
    }
    return text;
}

/// Every occurrence, from left to right. An empty `from` replaces nothing.
std::string Replace(std::string_view text, std::string_view from, std::string_view to);

/// By Unicode's simple mappings, one character for one.
std::string ToLower(std::string_view text);
std::string ToUpper(std::string_view text);
bool EqualsIgnoringCase(std::string_view a, std::string_view b);

}  // namespace Orvane::Strings
