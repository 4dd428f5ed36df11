/*
 * Copies JSON text in one pass, tracking whether the scan is inside a string, where a backslash
 * begins an escape. Each unit escape is judged together with the one right behind it, and a half
 * without its partner gains a second backslash. Parsing then yields six plain characters, which
 * the last function turns back into the unit.
 */
#include "orvane/base/json/lone_surrogates.h"

#include <charconv>
#include <cstdint>

namespace Orvane::Json {
namespace {

constexpr std::string_view unitEscape = "\\u";
constexpr std::size_t unitEscapeSize = 6;

bool IsSurrogate(char16_t unit) {
    return IsHighSurrogate(unit) || IsLowSurrogate(unit);
}

/// The unit of a "\uXXXX" escape at the start of `text`.
std::optional<char16_t> UnitAt(std::string_view text) {
    if (text.size() < unitEscapeSize || !text.starts_with(unitEscape)) return std::nullopt;
    const char* const digits = text.data() + unitEscape.size();
    const char* const end = text.data() + unitEscapeSize;
    std::uint16_t unit = 0;
    const auto [stop, error] = std::from_chars(digits, end, unit, 16);
    if (error != std::errc() || stop != end) return std::nullopt;
    return static_cast<char16_t>(unit);
}

}  // namespace

std::string KeepLoneSurrogates(std::string_view json) {
    std::string kept;
    kept.reserve(json.size());
    bool inString = false;
    for (std::size_t i = 0; i < json.size(); ++i) {
        const char character = json[i];
        if (!inString || character != '\\') {
            if (character == '"') inString = !inString;
            kept += character;
            continue;
        }
        const auto unit = UnitAt(json.substr(i));
        if (!unit) {
            // Another escape, taken whole so that an escaped backslash or quote is not read again.
            kept.append(json.substr(i, 2));
            ++i;
            continue;
        }
        const auto next = UnitAt(json.substr(i + unitEscapeSize));
        const bool isPair = IsHighSurrogate(*unit) && next && IsLowSurrogate(*next);
        const auto length = isPair ? 2 * unitEscapeSize : unitEscapeSize;
        if (!isPair && IsSurrogate(*unit)) kept += '\\';
        kept.append(json.substr(i, length));
        i += length - 1;
    }
    return kept;
}

std::optional<char16_t> LoneSurrogateOf(std::string_view text) {
    if (text.size() != unitEscapeSize) return std::nullopt;
    const auto unit = UnitAt(text);
    return unit && IsSurrogate(*unit) ? unit : std::nullopt;
}

}  // namespace Orvane::Json
