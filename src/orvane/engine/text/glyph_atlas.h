#pragma once

#include <memory>
#include <optional>
#include <unordered_map>
#include <vector>

#include "orvane/base/math/rect.h"
#include "orvane/engine/render/texture.h"
#include "orvane/engine/text/font.h"

namespace Orvane {

/// One texture with the glyphs in use, of all fonts and sizes, so that any texts can share a draw
/// call. Main thread only.
class GlyphAtlas {
public:
    struct Entry {
        /// In pixels, from the pen. Of no size for a glyph without ink.
        Rect area;
        Rect uv;
    };

    /// Larger glyphs are drawn at this size and magnified.
    static constexpr float maxPixelsPerEm = 256;

    explicit GlyphAtlas(int firstSide = 512, int maxSide = 2048);

    /// The atlas of the canvases.
    static GlyphAtlas& shared();

    /// Draws the glyph on its first use. Sizes and shifts count in quarters of a pixel.
    Entry Get(const Font::Glyph& glyph, const Font::Raster& raster);

    const std::shared_ptr<Texture>& texture() const { return texture_; }

    /// Rises when the atlas was full and has started again, twice as large while it may grow.
    /// Entries from an earlier epoch are void.
    std::uint32_t epoch() const { return epoch_; }

private:
    struct Shelf {
        int y;
        int height;
        int usedWidth = 0;
    };

    Entry Add(const Font::Bitmap& bitmap);
    std::optional<PixelSize> Reserve(PixelSize size);
    void StartAgain();

    int maxSide_;
    std::shared_ptr<Texture> texture_;
    std::vector<Shelf> shelves_;
    std::unordered_map<std::uint64_t, Entry> entries_;
    std::uint32_t epoch_ = 0;
};

}  // namespace Orvane
