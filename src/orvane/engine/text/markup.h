#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "orvane/engine/render/picture.h"

namespace Orvane {

/// A code point of a text, with what the tags around it say.
struct StyledCharacter {
    char32_t code = 0;
    /// Part of a tag: it takes no room and is not drawn.
    bool isMarkup = false;
    bool isBold = false;
    /// Absent outside colour tags.
    std::optional<PackedColor> color;
    /// For the first character of a picture tag, the room that the tag keeps free.
    std::optional<Vector2> placeholder;
};

/// Gives one entry for each code point, those of the tags included. Each byte that is not UTF-8
/// stands for a replacement character.
///
/// The tags are `<b>…</b>`, `<color=#RRGGBB or a name>…</color>` and `<quad size=20 width=1 />`,
/// whose width is a multiple of its size. Anything else in angle brackets is plain text.
void ReadMarkup(std::string_view text, bool readsTags, float fontSize,
                std::vector<StyledCharacter>& characters);

/// The number of entries that ReadMarkup gives for `text`: pass what comes before a character to
/// learn its index.
std::size_t CountCharacters(std::string_view text);

}  // namespace Orvane
