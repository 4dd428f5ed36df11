/*
 * Cuts a date pattern into tokens and writes the numeric fields. Expand comes first and turns a
 * one-letter name into its full pattern; Take then removes one token per call and needs a pattern
 * that is not empty. A token whose text stands for itself has the letter '\0'.
 */
#include "orvane/base/time/time_pattern.h"

#include <cstdlib>
#include <iterator>

#include <fmt/format.h>

#include "orvane/base/text/pattern_literal.h"
#include "orvane/base/time/time_span.h"

namespace Orvane::TimePattern {

Token Take(std::string_view& pattern) {
    // "%d" is the way to write a pattern of one field letter, since "d" alone is a short name.
    if (pattern.size() > 1 && pattern.front() == '%') pattern.remove_prefix(1);
    if (const auto literal = Detail::TakeLiteral(pattern)) return {'\0', *literal};

    const char letter = pattern.front();
    const bool isField = std::string_view("yMdHhmsfFtzK").find(letter) != pattern.npos;
    // A run of one field letter is a single token, so "yyyy" comes out whole. Anything else goes
    // byte by byte, so a character of several bytes makes several tokens.
    const auto text = pattern.substr(0, isField ? pattern.find_first_not_of(letter) : 1);
    pattern.remove_prefix(text.size());
    if ((letter == 'f' || letter == 'F') && text.size() > fractionDigits) {
        throw FormatError("A second has no more than seven decimals");
    }
    return {isField ? letter : '\0', text};
}

std::string_view Expand(std::string_view pattern) {
    if (pattern.size() > 1) return pattern;
    switch (pattern.empty() ? 'G' : pattern.front()) {
        case 'd': return "M/d/yyyy";
        case 'D': return "dddd, MMMM d, yyyy";
        case 'f': return "dddd, MMMM d, yyyy h:mm tt";
        case 'F': return "dddd, MMMM d, yyyy h:mm:ss tt";
        case 'g': return "M/d/yyyy h:mm tt";
        case 'G': return "M/d/yyyy h:mm:ss tt";
        case 'm':
        case 'M': return "MMMM d";
        case 'o':
        case 'O': return "yyyy-MM-ddTHH:mm:ss.fffffffK";
        case 'r':
        // Without the quotes, the M of GMT would be read as a month.
        case 'R': return "ddd, dd MMM yyyy HH:mm:ss 'GMT'";
        case 's': return "yyyy-MM-ddTHH:mm:ss";
        case 't': return "h:mm tt";
        case 'T': return "h:mm:ss tt";
        case 'u': return "yyyy-MM-dd HH:mm:ssZ";
        case 'y':
        case 'Y': return "MMMM yyyy";
        default: throw FormatError(Format("\"{0}\" is no pattern for a date", pattern));
    }
}

void AppendField(std::string& out, std::int64_t number, const Token& token) {
    // The sign is dropped. The count is only a least width, so a longer number is not cut.
    fmt::format_to(std::back_inserter(out), "{:0{}}", std::abs(number), token.count());
}

void AppendFraction(std::string& out, std::int64_t ticks, const Token& token) {
    // Cuts rather than rounds: 2590000 ticks give "25" for two letters.
    auto digits = ToText(std::abs(ticks % TimeSpan::ticksPerSecond), "D7").substr(0, token.count());
    if (token.letter == 'F') digits.erase(digits.find_last_not_of('0') + 1);
    // Only F can leave no digits, and then the point already written goes too.
    if (digits.empty() && out.ends_with('.')) out.pop_back();
    out += digits;
}

}  // namespace Orvane::TimePattern
