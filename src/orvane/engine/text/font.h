#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <unordered_map>

#include "orvane/engine/assets/asset.h"
#include "orvane/engine/render/picture.h"

namespace Orvane {

/// An outline font. As an asset it is a TrueType or OpenType file, or the first font of a
/// collection. Measures are in ems, so a text takes the same room on every screen.
/// Used on the main thread only.
class Font : public Asset {
public:
    struct Glyph {
        /// The font that has it, which is the standard one for a character that this one lacks.
        const Font* font = nullptr;
        std::uint32_t index = 0;
        float advance = 0;
    };

    /// How a glyph is turned into pixels.
    struct Raster {
        float pixelsPerEm = 0;
        /// How far right of a whole pixel the pen stands, from 0 to 1.
        float shift = 0;
        bool isBold = false;
    };

    struct Bitmap {
        PixelSize size{0};
        /// From the pen to the bottom left corner.
        PixelSize offset{0};
        /// The top row first.
        std::vector<std::uint8_t> coverage;
    };

    /// How much wider a bold glyph is.
    static constexpr float boldWeight = 1 / 28.0f;

    /// Raises a FormatError for bytes that are no outline font.
    explicit Font(std::string bytes);
    ~Font() override;
    static std::shared_ptr<Font> Decode(const AssetFile& file);

    /// The font of a text that names none: the built-in resource "standard" or, without
    /// that, a system font. Raises an IoError when there is neither.
    static const std::shared_ptr<Font>& standard();

    /// Never the same for two fonts of one process.
    std::uint32_t id() const { return id_; }
    float ascent() const { return ascent_; }
    /// Below the baseline, as a positive number.
    float descent() const { return descent_; }

    Glyph GlyphOf(char32_t character) const;
    /// What is added to the advance between two glyphs of this font.
    float Kerning(std::uint32_t left, std::uint32_t right) const;
    /// Empty for a glyph without ink, and for a damaged one.
    Bitmap Render(std::uint32_t glyph, const Raster& raster) const;

private:
    struct Face;

    std::unique_ptr<Face> face_;
    std::uint32_t id_;
    float ascent_ = 0;
    float descent_ = 0;
    mutable std::unordered_map<char32_t, Glyph> glyphs_;
    mutable std::unordered_map<std::uint64_t, float> kernings_;
};

}  // namespace Orvane
