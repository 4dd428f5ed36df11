#pragma once

#include <limits>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "orvane/engine/render/geometry.h"
#include "orvane/engine/text/font.h"
#include "orvane/engine/text/glyph_atlas.h"
#include "orvane/engine/text/markup.h"

namespace Orvane {

enum class TextAlignment {
    TopLeft,
    Top,
    TopRight,
    Left,
    Center,
    Right,
    BottomLeft,
    Bottom,
    BottomRight
};
ORVANE_DESCRIBE_ENUM(TextAlignment, TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom,
                     BottomRight)

struct TextStyle {
    /// The height of an em, in canvas units. At 0, below it or no number, nothing is drawn.
    float fontSize = 14;
    /// A multiple of the font's own distance between lines.
    float lineSpacing = 1;
    TextAlignment alignment = TextAlignment::TopLeft;
    bool isBold = false;
    bool readsTags = true;
    /// Whether lines are broken to fit the width of the box.
    bool wraps = true;
    /// Whether lines that do not fit the height of the box are left out. The first always stays.
    bool truncates = false;

    bool operator==(const TextStyle&) const = default;
};

/// Where the characters of a text stand in a box. It is measured in canvas units and so comes out
/// the same on every screen. Arranging again reuses its memory.
class TextLayout {
public:
    struct Character {
        Font::Glyph glyph;
        /// On the baseline, at the character's left.
        Vector2 pen;
        float advance = 0;
    };

    struct Line {
        /// Its characters, up to but not including `end`.
        std::size_t first = 0;
        std::size_t end = 0;
        /// Without the spaces that it ends with.
        float width = 0;
        float ascent = 0;
        float descent = 0;
        /// The pen at its start.
        Vector2 origin;
    };

    /// The font must outlive the use of the result.
    void Arrange(std::string_view text, const Font& font, const TextStyle& style, const Rect& box);

    /// One for each code point, markup included, as far as the lines reach.
    std::span<const Character> characters() const { return characters_; }
    /// At least one.
    std::span<const Line> lines() const { return lines_; }
    /// Of the widest line, and of all lines together.
    Vector2 size() const { return size_; }

    /// Adds four vertices for each of characters(); those of one without ink lie on its pen.
    /// Glyphs are drawn for, and aligned to, `pixelsPerUnit` pixels from the box's origin.
    void AddQuads(Quads& quads, Color color, float pixelsPerUnit, GlyphAtlas& atlas) const;

private:
    void Measure(const Font& font);
    void BreakLines(const Font& font, float width);
    void AddLine(const Font& font, std::size_t first, std::size_t end);
    void StackLines(float height);
    void Align(const Rect& box);

    TextStyle style_;
    std::vector<StyledCharacter> styled_;
    std::vector<Character> characters_;
    std::vector<Line> lines_;
    Vector2 size_;
    /// Working room of BreakLines, kept from text to text.
    std::u32string codes_;
    std::vector<bool> clusterStarts_;
    /// The same without the tags.
    std::u32string drawnCodes_;
    std::vector<bool> drawnStarts_;
};

}  // namespace Orvane
