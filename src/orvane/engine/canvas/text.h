#pragma once

#include <string>

#include "orvane/engine/canvas/graphic.h"
#include "orvane/engine/text/text_layout.h"

namespace Orvane {

/// A label, plain or with the tags of ReadMarkup. On a canvas in the world it is a 3-D text.
///
/// The code point at index i, markup included, owns the vertices 4i to 4i + 3 of its quads, the
/// last of which is its bottom left corner.
class Text : public Graphic {
public:
    const std::string& text() const { return text_; }
    void SetText(std::string text) { Change(text_, std::move(text)); }

    /// Never null: setting null brings back the standard one.
    const std::shared_ptr<Font>& font() const { return font_ ? font_ : Font::standard(); }
    void SetFont(std::shared_ptr<Font> font) { Change(font_, std::move(font)); }

    // As in TextStyle.
    float fontSize() const { return style_.fontSize; }
    void SetFontSize(float size) { Change(style_.fontSize, size); }
    float lineSpacing() const { return style_.lineSpacing; }
    void SetLineSpacing(float spacing) { Change(style_.lineSpacing, spacing); }
    TextAlignment alignment() const { return style_.alignment; }
    void SetAlignment(TextAlignment alignment) { Change(style_.alignment, alignment); }
    bool bold() const { return style_.isBold; }
    void SetBold(bool isBold) { Change(style_.isBold, isBold); }
    bool readsTags() const { return style_.readsTags; }
    void SetReadsTags(bool readsTags) { Change(style_.readsTags, readsTags); }
    bool wraps() const { return style_.wraps; }
    void SetWraps(bool wraps) { Change(style_.wraps, wraps); }
    bool truncates() const { return style_.truncates; }
    void SetTruncates(bool truncates) { Change(style_.truncates, truncates); }

    /// Where its characters stand now, in its own space.
    const TextLayout& layout() const;

    /// Without wrapping.
    float preferredWidth() const override;
    float preferredHeight() const override;

protected:
    /// What is drawn. Whoever overrides it calls InvalidateContent when the answer changes.
    virtual std::string_view shownText() const { return text_; }

    void BuildQuads(Quads& quads) override;
    std::shared_ptr<Texture> mainTexture() const override { return GlyphAtlas::shared().texture(); }
    bool usesGlyphs() const override { return true; }
    void InvalidateContent() override;

private:
    Vector2 Measure(float width) const;

    std::string text_;
    std::shared_ptr<Font> font_;
    TextStyle style_;

    mutable TextLayout layout_;
    /// What `layout_` was arranged in; nothing while it is stale.
    mutable std::optional<Rect> box_;
    mutable std::optional<float> preferredWidth_;

    ORVANE_DESCRIBE(Text, (Graphic), (text_, font_),
                    (fontSize, SetFontSize, lineSpacing, SetLineSpacing, alignment, SetAlignment,
                     bold, SetBold, readsTags, SetReadsTags, wraps, SetWraps, truncates,
                     SetTruncates));
};

}  // namespace Orvane
