#include "orvane/base/json/lone_surrogates.h"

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
    char16_t unit = 0;
    for (const char digit : text.substr(2, 4)) {
        const int value = digit >= '0' && digit <= '9'   ? digit - '0'
                          : digit >= 'a' && digit <= 'f' ? digit - 'a' + 10
                          : digit >= 'A' && digit <= 'F' ? digit - 'A' + 10
                                                         : -1;
        if (value < 0) return std::nullopt;
        unit = static_cast<char16_t>(unit * 16 + value);
    }
    return unit;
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
