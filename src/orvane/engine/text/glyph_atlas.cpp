/*
 * Packs rendered glyphs into one square texture and remembers where each one lies. Get looks a
 * glyph up by font, index, size, shift and weight, and on a miss has the font render it and Add
 * copy it in. Reserve finds the room on shelves, rows of one height that fill from left to right.
 * When no room is left, StartAgain empties everything and raises the epoch, so entries obtained
 * earlier must be fetched again.
 */
#include "orvane/engine/text/glyph_atlas.h"

#include "orvane/base/lifetime/immortal.h"

namespace Orvane {
namespace {

/// The clear pixels around a glyph. They are part of its quad, so that its edge stays soft when it
/// is turned or scaled.
constexpr int margin = 1;

// White even where it is clear, so that filtering at a glyph's edge changes the alpha and not the
// colour.
Picture Blank(int side) {
    return Picture({side, side}, Color::white().WithAlpha(0));
}

std::uint64_t Quarters(float pixels) {
    return static_cast<std::uint64_t>(std::lrint(pixels * 4));
}

}  // namespace

GlyphAtlas::GlyphAtlas(int firstSide, int maxSide)
    : maxSide_(maxSide), texture_(std::make_shared<Texture>(Blank(firstSide))) {}

GlyphAtlas& GlyphAtlas::shared() {
    return Immortal<GlyphAtlas>();
}

GlyphAtlas::Entry GlyphAtlas::Get(const Font::Glyph& glyph, const Font::Raster& raster) {
    const auto size = Quarters(std::clamp(raster.pixelsPerEm, 1.0f, maxPixelsPerEm));
    const auto shift = Quarters(raster.shift) % 4;
    // From the lowest bit: 1 bit for bold, 2 for the shift, 11 for the size, 20 for the index,
    // then the font. The largest size, 256 * 4 = 1024, just needs its 11 bits.
    const auto key = std::uint64_t{glyph.font->id()} << 34 | std::uint64_t{glyph.index} << 14 |
                     size << 3 | shift << 1 | raster.isBold;
    if (const auto known = entries_.find(key); known != entries_.end()) return known->second;

    // Add may clear `entries_`, so the result is stored only after it returns. Glyphs without ink
    // are stored too and not rendered again.
    const auto entry =
        Add(glyph.font->Render(glyph.index, {size / 4.0f, shift / 4.0f, raster.isBold}));
    return entries_[key] = entry;
}

GlyphAtlas::Entry GlyphAtlas::Add(const Font::Bitmap& bitmap) {
    const auto size = bitmap.size + 2 * margin;
    if (bitmap.coverage.empty() || std::max(size.x, size.y) > maxSide_) return {};

    auto place = Reserve(size);
    // This ends because a glyph larger than `maxSide_` was turned away above, and any other fits
    // an empty atlas of that side.
    while (!place) {
        StartAgain();
        place = Reserve(size);
    }
    auto& picture = texture_->EditRows(place->y, size.y);
    auto coverage = bitmap.coverage.begin();
    // Coverage comes top row first, while y counts upwards here, so the rows are filled from the
    // highest down.
    for (int y = bitmap.size.y - 1; y >= 0; --y) {
        auto* row = &picture.at(place->x + margin, place->y + margin + y);
        for (int x = 0; x < bitmap.size.x; ++x) row[x].a = *coverage++;
    }

    const Vector2 from = bitmap.offset - margin;
    // The uv are fractions of the current side, one more reason why growing voids the entries.
    const Vector2 side = picture.size();
    return {Rect::FromCorners(from, from + Vector2(size)),
            Rect::FromCorners(Vector2(*place) / side, Vector2(*place + size) / side)};
}

std::optional<PixelSize> GlyphAtlas::Reserve(PixelSize size) {
    const int side = texture_->size().x;
    // Heights come in steps, so that glyphs of about one height share their shelves.
    const int height = std::min((size.y + 3) / 4 * 4, maxSide_);
    // A height of 13 to 16 asks for a shelf of 16, and 17 for one of 20.
    auto shelf = std::ranges::find_if(shelves_, [&](const Shelf& candidate) {
        return candidate.height == height && candidate.usedWidth + size.x <= side;
    });
    if (shelf == shelves_.end()) {
        const int y = shelves_.empty() ? 0 : shelves_.back().y + shelves_.back().height;
        if (y + height > side || size.x > side) return std::nullopt;
        shelf = shelves_.insert(shelf, {y, height});
    }
    return PixelSize(std::exchange(shelf->usedWidth, shelf->usedWidth + size.x), shelf->y);
}

void GlyphAtlas::StartAgain() {
    texture_->SetPicture(Blank(std::min(texture_->size().x * 2, maxSide_)));
    shelves_.clear();
    entries_.clear();
    ++epoch_;
}

}  // namespace Orvane
