/*
 * Opens outline fonts with FreeType, maps characters to glyphs, looks up kerning and turns glyphs
 * into pixels. Metrics are read unscaled and divided by the units per em, so they hold at any
 * size, while Render sets its pixel size on the face at each call. A character that a font lacks
 * goes to the standard font, so an index only has meaning together with the font in its Glyph.
 */
#include "orvane/engine/text/font.h"

#include <atomic>

#include <freetype/freetype.h>
#include <freetype/ftadvanc.h>
#include <freetype/ftoutln.h>

#include "orvane/base/errors.h"
#include "orvane/base/io/files.h"
#include "orvane/base/lifetime/immortal.h"
#include "orvane/engine/assets/app_resources.h"

namespace Orvane {
namespace {

constexpr auto systemFont = "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc";

std::atomic<std::uint32_t> lastFontId = 0;

/// FreeType counts in 64ths of a pixel.
FT_Pos ToSubpixels(float pixels) {
    return std::lround(pixels * 64);
}

}  // namespace

/// With a library of its own, so that fonts can be opened on any thread.
struct Font::Face {
    // FreeType takes no copy and reads from this buffer as long as the face is open.
    std::string bytes;
    FT_Library library = nullptr;
    FT_Face face = nullptr;

    // Closing the library closes its face as well, and this runs before `bytes` is freed.
    ~Face() { FT_Done_FreeType(library); }

    float ToEms(FT_Long units) const { return static_cast<float>(units) / face->units_per_EM; }
};

Font::Font(std::string bytes) : face_(new Face{std::move(bytes)}), id_(++lastFontId) {
    // Each step needs the one before it, and the first failure skips the rest. The throw still
    // frees the library, because `face_` is already built.
    if (FT_Init_FreeType(&face_->library) ||
        FT_New_Memory_Face(face_->library, reinterpret_cast<const FT_Byte*>(face_->bytes.data()),
                           std::ssize(face_->bytes), 0, &face_->face) ||
        !FT_IS_SCALABLE(face_->face) || face_->face->units_per_EM == 0) {
        throw FormatError("not a TrueType or OpenType font");
    }
    ascent_ = face_->ToEms(face_->face->ascender);
    // FreeType counts downwards as negative: -200 of 1000 units becomes 0.2.
    descent_ = face_->ToEms(-face_->face->descender);
}

Font::~Font() = default;

ORVANE_REGISTER(Font);

std::shared_ptr<Font> Font::Decode(const AssetFile& file) {
    return std::make_shared<Font>(std::string(file.bytes));
}

const std::shared_ptr<Font>& Font::standard() {
    struct Standard {
        std::shared_ptr<Font> font;
    };
    auto& font = Immortal<Standard>().font;
    if (!font) font = AppResources::Find<Font>("standard");
    if (!font) font = std::make_shared<Font>(Files::Read(systemFont));
    return font;
}

Font::Glyph Font::GlyphOf(char32_t character) const {
    if (const auto known = glyphs_.find(character); known != glyphs_.end()) return known->second;

    const auto index = FT_Get_Char_Index(face_->face, character);
    // Index 0 means that the font lacks the character. The standard font keeps that index, which
    // ends the recursion.
    if (index == 0 && this != standard().get()) {
        return glyphs_[character] = standard()->GlyphOf(character);
    }
    FT_Fixed advance = 0;
    FT_Get_Advance(face_->face, index, FT_LOAD_NO_SCALE, &advance);
    return glyphs_[character] = {this, index, face_->ToEms(advance)};
}

float Font::Kerning(std::uint32_t left, std::uint32_t right) const {
    if (!FT_HAS_KERNING(face_->face)) return 0;
    // A new entry starts at 0 and keeps it when FreeType fails, so a pair is asked for only once.
    const auto [entry, isNew] = kernings_.try_emplace(std::uint64_t{left} << 32 | right);
    if (FT_Vector kerning;
        isNew && !FT_Get_Kerning(face_->face, left, right, FT_KERNING_UNSCALED, &kerning)) {
        entry->second = face_->ToEms(kerning.x);
    }
    return entry->second;
}

Font::Bitmap Font::Render(std::uint32_t glyph, const Raster& raster) const {
    const auto face = face_->face;
    // Light hinting sharpens the horizontal strokes and leaves the widths as they were measured.
    if (FT_Set_Char_Size(face, 0, ToSubpixels(raster.pixelsPerEm), 72, 72) ||
        FT_Load_Glyph(face, glyph, FT_LOAD_TARGET_LIGHT | FT_LOAD_NO_BITMAP)) {
        return {};
    }
    const auto slot = face->glyph;
    // At 28 pixels per em this adds 64 subpixels, one whole pixel, to the width and half of that
    // to the height.
    if (raster.isBold) {
        const auto weight = ToSubpixels(raster.pixelsPerEm * boldWeight);
        FT_Outline_EmboldenXY(&slot->outline, weight, weight / 2);
    }
    FT_Outline_Translate(&slot->outline, ToSubpixels(raster.shift), 0);
    if (FT_Render_Glyph(slot, FT_RENDER_MODE_NORMAL)) return {};

    const PixelSize size(slot->bitmap.width, slot->bitmap.rows);
    // A top edge 10 above the baseline with 12 rows puts the bottom edge at -2.
    Bitmap bitmap{size, {slot->bitmap_left, slot->bitmap_top - size.y}};
    for (std::ptrdiff_t y = 0; y < size.y; ++y) {
        // Rows may be padded, so the step is the pitch and not the width.
        const auto* row = slot->bitmap.buffer + y * slot->bitmap.pitch;
        bitmap.coverage.insert(bitmap.coverage.end(), row, row + size.x);
    }
    return bitmap;
}

}  // namespace Orvane
