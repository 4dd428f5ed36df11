#pragma once

#include <optional>
#include <string>
#include <string_view>

/// Some data keeps text one 16-bit unit at a time, such as a word list with a character to a node,
/// and so writes a character beyond the basic plane as two escapes apart ("\ud83d", later
/// "\ude00"). The parser refuses such a half, which is no character. Usable from any thread.
namespace Orvane::Json {

/// The JSON text with the backslash of each escaped half that stands alone escaped in turn, so that
/// Parse reads the half as the six characters of its escape. Halves that make a pair stay as they
/// are.
std::string KeepLoneSurrogates(std::string_view json);

/// The unit of the lone half that KeepLoneSurrogates made of `text`, or none.
std::optional<char16_t> LoneSurrogateOf(std::string_view text);

inline bool IsHighSurrogate(char16_t unit) {
    return unit >= 0xD800 && unit < 0xDC00;
}
inline bool IsLowSurrogate(char16_t unit) {
    return unit >= 0xDC00 && unit < 0xE000;
}

}  // namespace Orvane::Json
