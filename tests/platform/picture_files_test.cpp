#include "orvane/platform/pictures/picture_files.h"

#include <gmock/gmock.h>
#include <zlib.h>

#include "support/expect_error.h"

namespace Orvane {
namespace {

std::string BigEndian(std::uint32_t number) {
    return {static_cast<char>(number >> 24), static_cast<char>(number >> 16),
            static_cast<char>(number >> 8), static_cast<char>(number)};
}

std::string Chunk(std::string_view type, const std::string& data) {
    const auto typed = std::string(type) + data;
    const auto* bytes = reinterpret_cast<const Bytef*>(typed.data());
    return BigEndian(data.size()) + typed + BigEndian(crc32(0, bytes, typed.size()));
}

/// A whole and valid black and white PNG, which takes little room at any size.
std::string BlackPng(int width, int height) {
    const std::string row(1 + (width + 7) / 8, '\0');
    std::string pixels;
    for (int y = 0; y < height; ++y) pixels += row;
    std::string packed(compressBound(pixels.size()), '\0');
    auto packedSize = static_cast<uLongf>(packed.size());
    compress2(reinterpret_cast<Bytef*>(packed.data()), &packedSize,
              reinterpret_cast<const Bytef*>(pixels.data()), pixels.size(), 9);
    packed.resize(packedSize);
    return std::string("\x89PNG\r\n\x1a\n", 8) +
           Chunk("IHDR", BigEndian(width) + BigEndian(height) + std::string("\1\0\0\0\0", 5)) +
           Chunk("IDAT", packed) + Chunk("IEND", "");
}

TEST(PictureFiles, RefuseASideBeyondWhatCanBeDrawnBeforeDecodingIt) {
    PictureFiles::Install();
    EXPECT_EQ(Picture::Decode(BlackPng(Picture::maxFileSide, 2)).size(),
              PixelSize(Picture::maxFileSide, 2));

    // Decoded, this one alone would take 324 MB.
    EXPECT_ERROR(Picture::Decode(BlackPng(9000, 9000)), FormatError,
                 "a picture of 9000x9000 pixels is more than the 8192 a side");
    // A JPEG's frame header after a segment of its own, giving 65000 by 3.
    const std::string jpeg("\xFF\xD8\xFF\xE0\0\4\0\0\xFF\xC0\0\x11\x08\0\3\xFD\xE8", 17);
    EXPECT_ERROR(Picture::Decode(jpeg), FormatError, "65000x3 pixels");

    // An SVG says its size in its root, in a few bytes that would grow the app by gigabytes.
    EXPECT_EQ(Picture::Decode(R"(<svg width='1in' height="12" viewBox="0 0 48 6"/>)").size(),
              PixelSize(96, 12));
    EXPECT_EQ(Picture::Decode(R"(<svg viewBox="0,0, 20 30"/>)").size(), PixelSize(20, 30));
    const std::pair<const char*, const char*> svgs[] = {
        {R"(<svg width="60000" height="60000"></svg>)", "60000x60000 pixels is more than"},
        {R"(<svg width="100%" viewBox="0 0 1e9 10"/>)", "1000000000x10 pixels is more than"},
        {R"(<svg width="1e30" height="1"/>)", "is more than"},
        {R"(<svg height="4"><rect width="60000" height="60000"/></svg>)", "gives its width"},
        {R"(<svg width="0" height="4"/>)", "the picture has no size"},
        {R"(<svg width="nan" height="4"/>)", "gives its width"},
    };
    for (const auto& [svg, message] : svgs) {
        EXPECT_ERROR(Picture::Decode(svg), FormatError, message);
    }
}

}  // namespace
}  // namespace Orvane
