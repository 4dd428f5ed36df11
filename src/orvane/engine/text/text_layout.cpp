#include "orvane/engine/text/text_layout.h"

#include <cmath>

#include "orvane/base/text/utf8.h"
#include "orvane/engine/text/line_breaks.h"

namespace Orvane {
namespace {

/// Lets a text fit a box that was given the text's own size, whatever the rounding.
constexpr float tolerance = 0.01f;
constexpr int spacesPerTab = 4;
/// A picture in a line breaks as a Chinese character does.
constexpr char32_t pictureStandIn = U'口';

bool IsInvisible(char32_t c) {
    return (c < ' ' && c != '\t') || c == 0x7F || (c >= 0x200B && c <= 0x200F) ||
           (c >= 0xFE00 && c <= 0xFE0F) || c == 0xFEFF;
}

}  // namespace

void TextLayout::Arrange(std::string_view text, const Font& font, const TextStyle& style,
                         const Rect& box) {
    constexpr float unlimited = std::numeric_limits<float>::infinity();
    style_ = style;
    // A size below 0, or one that is no number, as a game's sum may give, is no size either.
    if (!(style_.fontSize > 0 && std::isfinite(style_.fontSize))) style_.fontSize = 0;
    ReadMarkup(text, style_.readsTags, style_.fontSize, styled_);
    Measure(font);
    BreakLines(font, style.wraps ? box.width : unlimited);
    StackLines(style.truncates ? box.height : unlimited);
    Align(box);
}

void TextLayout::Measure(const Font& font) {
    characters_.assign(styled_.size(), {});
    Character* previous = nullptr;
    for (std::size_t i = 0; i < styled_.size(); ++i) {
        auto& styled = styled_[i];
        auto& character = characters_[i];
        if (styled.isMarkup) continue;
        if (styled.placeholder || IsInvisible(styled.code)) {
            character.advance = styled.placeholder ? styled.placeholder->x : 0;
            previous = nullptr;
            continue;
        }

        styled.isBold |= style_.isBold;
        const bool isTab = styled.code == '\t';
        const auto glyph = character.glyph = font.GlyphOf(isTab ? ' ' : styled.code);
        const float ems = glyph.advance + (styled.isBold ? Font::boldWeight : 0);
        character.advance = ems * (isTab ? spacesPerTab : 1) * style_.fontSize;
        if (previous && previous->glyph.font == glyph.font) {
            previous->advance +=
                glyph.font->Kerning(previous->glyph.index, glyph.index) * style_.fontSize;
        }
        previous = &character;
    }
}

void TextLayout::BreakLines(const Font& font, float width) {
    lines_.clear();
    std::size_t first = 0;
    std::size_t lastBreak = 0;
    char32_t previous = 0;
    float x = 0;
    const auto endLine = [&](std::size_t end) {
        AddLine(font, first, end);
        first = lastBreak = end;
        previous = 0;
        x = 0;
    };

    codes_.clear();
    drawnCodes_.clear();
    for (const auto& styled : styled_) {
        codes_ += styled.isMarkup ? U'\0' : styled.placeholder ? pictureStandIn : styled.code;
        if (!styled.isMarkup) drawnCodes_ += codes_.back();
    }
    // A line never ends inside what the reader sees as one character, such as a kana and its
    // voicing mark, or an emoji of several, even where a tag stands inside it. A tag goes with
    // the character after it.
    Utf8::FindClusterStarts(drawnCodes_, drawnStarts_);
    clusterStarts_.assign(styled_.size(), true);
    for (std::size_t i = styled_.size(), drawn = drawnCodes_.size(); i-- > 0;) {
        if (!styled_[i].isMarkup) {
            clusterStarts_[i] = drawnStarts_[--drawn];
        } else if (i + 1 < styled_.size()) {
            clusterStarts_[i] = clusterStarts_[i + 1];
        }
    }

    for (std::size_t i = 0; i < styled_.size();) {
        if (styled_[i].isMarkup) {
            ++i;
            continue;
        }
        const char32_t code = codes_[i];
        if (code == '\n') {
            endLine(++i);
            continue;
        }
        if (previous && clusterStarts_[i] && CanBreakBetween(previous, code)) lastBreak = i;
        const float advance = characters_[i].advance;
        if (previous && advance > 0 && x + advance > width + tolerance && !IsBreakingSpace(code)) {
            // A word longer than the line is cut where the line is full, before the character
            // that this one belongs to. One that is wider than the line by itself stays whole.
            auto cut = i;
            while (cut > first && !clusterStarts_[cut]) --cut;
            if (const auto end = lastBreak > first ? lastBreak : cut; end > first) {
                endLine(i = end);
                continue;
            }
        }
        x += advance;
        previous = code;
        ++i;
    }
    endLine(styled_.size());
}

void TextLayout::AddLine(const Font& font, std::size_t first, std::size_t end) {
    Line line{first, end, 0, font.ascent() * style_.fontSize, font.descent() * style_.fontSize};
    float x = 0;
    for (auto i = first; i < end; ++i) {
        const auto& styled = styled_[i];
        x += characters_[i].advance;
        if (characters_[i].advance != 0 && !IsBreakingSpace(styled.code)) line.width = x;
        if (styled.placeholder) line.ascent = std::max(line.ascent, styled.placeholder->y);
    }
    lines_.push_back(line);
}

void TextLayout::StackLines(float height) {
    size_ = {};
    for (std::size_t i = 0; i < lines_.size(); ++i) {
        auto& line = lines_[i];
        line.origin.y = i == 0 ? -line.ascent
                               : lines_[i - 1].origin.y -
                                     (lines_[i - 1].descent + line.ascent) * style_.lineSpacing;
        const float bottom = line.descent - line.origin.y;
        if (i > 0 && bottom > height + tolerance) {
            characters_.resize(line.first);
            lines_.resize(i);
            return;
        }
        size_ = {std::max(size_.x, line.width), bottom};
    }
}

void TextLayout::Align(const Rect& box) {
    const auto [row, column] = std::div(static_cast<int>(style_.alignment), 3);
    const float top = box.max().y - (box.height - size_.y) * static_cast<float>(row) / 2;
    for (auto& line : lines_) {
        line.origin = {box.x + (box.width - line.width) * static_cast<float>(column) / 2,
                       top + line.origin.y};
        auto pen = line.origin;
        for (auto i = line.first; i < line.end; ++i) {
            characters_[i].pen = pen;
            pen.x += characters_[i].advance;
        }
    }
}

void TextLayout::AddQuads(Quads& quads, Color color, float pixelsPerUnit, GlyphAtlas& atlas) const {
    const auto plain = PackedColor::From(color);
    const float scale = std::min(pixelsPerUnit, GlyphAtlas::maxPixelsPerEm / style_.fontSize);
    for (std::size_t i = 0; i < characters_.size(); ++i) {
        const auto& [glyph, pen, advance] = characters_[i];
        const auto& styled = styled_[i];
        if (styled.placeholder) {
            AddQuad(quads, Rect::FromCorners(pen, pen + *styled.placeholder), {}, {0, 0, 0, 0});
            continue;
        }

        // Narrow glyphs stand at quarters of a pixel, which keeps their spacing even.
        const float steps = IsWide(styled.code) ? 1 : 4;
        const float x = std::rint(pen.x * scale * steps) / steps;
        const Vector2 pixel(std::floor(x), std::rint(pen.y * scale));
        // A text of no size has no ink, though the atlas draws its glyphs a pixel large.
        const auto entry =
            glyph.font && scale > 0 && style_.fontSize > 0
                ? atlas.Get(glyph, {style_.fontSize * scale, x - pixel.x, styled.isBold})
                : GlyphAtlas::Entry();
        const auto area = entry.area.width > 0
                              ? Rect::FromCorners((pixel + entry.area.min()) / scale,
                                                  (pixel + entry.area.max()) / scale)
                              : Rect{pen.x, pen.y};
        auto ink = styled.color.value_or(plain);
        if (styled.color) ink.a = static_cast<std::uint8_t>(ink.a * plain.a / 255);
        AddQuad(quads, area, entry.uv, ink);
    }
}

}  // namespace Orvane
