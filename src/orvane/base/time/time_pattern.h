// What writing and reading dates and spans by pattern have in common.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace Orvane::TimePattern {

inline constexpr int fractionDigits = 7;

inline constexpr std::array<std::string_view, 12> monthNames{
    "January", "February", "March",     "April",   "May",      "June",
    "July",    "August",   "September", "October", "November", "December"};
inline constexpr std::array<std::string_view, 7> dayNames{
    "Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday"};
inline constexpr std::array<std::string_view, 2> halfDayNames{"AM", "PM"};

/// A run of one field letter, such as "yyyy", or else literal text.
struct Token {
    /// NUL for literal text.
    char letter;
    std::string_view text;

    int count() const { return static_cast<int>(text.size()); }
    /// How many letters of a month's, a weekday's or a half day's name it stands for.
    std::size_t nameLength() const {
        return letter == 't' || count() == 3 ? text.size() : text.npos;
    }
};

/// Removes the first token from a pattern that is not empty. Raises a FormatError.
Token Take(std::string_view& pattern);

/// What no pattern, or a single letter such as "s", stands for; any longer pattern as it is.
std::string_view Expand(std::string_view pattern);

/// With leading zeros, up to the token's length.
void AppendField(std::string& out, std::int64_t number, const Token& token);
/// For "f", and for "F", which drops trailing zeros and, with them all, the point before it.
void AppendFraction(std::string& out, std::int64_t ticks, const Token& token);

}  // namespace Orvane::TimePattern
