#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

/// UTF-8 text as characters and as 16-bit units. Nothing here fails: a byte that belongs to no
/// character reads as `replacement`.
namespace Orvane::Utf8 {

inline constexpr char32_t replacement = U'\uFFFD';
inline constexpr std::string_view byteOrderMark = "\xEF\xBB\xBF";

/// Removes the first character from a text that is not empty.
char32_t Take(std::string_view& text);
void Append(std::string& text, char32_t character);

std::u32string ToCharacters(std::string_view text);
std::string FromCharacters(std::u32string_view characters);

/// Half a surrogate pair is kept, in three bytes, so that any units survive the round trip.
std::u16string ToUnits(std::string_view text);
std::string FromUnits(std::u16string_view units);
/// The length of the text where a rule counts 16-bit units.
std::size_t CountUnits(std::string_view text);

/// Valid UTF-8 from any bytes.
std::string Repaired(std::string_view bytes);
/// Whether Repaired would leave the text as it is.
bool IsValid(std::string_view text);

/// The text of a file or a response: UTF-8, or UTF-16 when a byte-order mark says so. The mark is
/// removed.
std::string FromFileBytes(std::string_view bytes);

/// Removes the first character as the reader sees it from a text that is not empty, and gives it.
std::string_view TakeCluster(std::string_view& text);

/// Gives, for each character, whether a new one as the reader sees it begins there: an accent, a
/// variation selector, the rest of a joined emoji or the second half of a flag belongs to what
/// stands before. `starts` keeps its room from call to call.
void FindClusterStarts(std::u32string_view characters, std::vector<bool>& starts);

/// The longest start of the text of at most `size` bytes that ends where a character as the
/// reader sees it begins, or else, when the first is longer than that, where a code point begins.
std::string_view Shortened(std::string_view text, std::size_t size);

/// A decimal digit of any script.
bool IsDigit(char32_t character);

}  // namespace Orvane::Utf8
