#pragma once

namespace Orvane {

/// A space at which a line may end, and which may hang over the line's end.
bool IsBreakingSpace(char32_t character);

/// A character of the Chinese, Japanese or Korean scripts, which fills a square.
bool IsWide(char32_t character);

/// Whether a line may end between two characters: after a space or a hyphen, and around Chinese
/// and Japanese characters, but never after an opening mark or before a closing one. Korean, like
/// the Latin scripts, breaks between words.
bool CanBreakBetween(char32_t before, char32_t after);

}  // namespace Orvane
