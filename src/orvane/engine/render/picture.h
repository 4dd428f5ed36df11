#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "orvane/base/math/color.h"

namespace Orvane {

/// A colour of one byte per channel, as pictures and vertices keep it.
struct PackedColor {
    std::uint8_t r = 255;
    std::uint8_t g = 255;
    std::uint8_t b = 255;
    std::uint8_t a = 255;

    static PackedColor From(Color color);
    Color Unpack() const { return Color{1.0f * r, 1.0f * g, 1.0f * b, 1.0f * a} * (1 / 255.0f); }
    bool operator==(const PackedColor&) const = default;
};

/// A width and a height, or a place, in whole pixels.
using PixelSize = glm::ivec2;

/// Pixels in memory, not premultiplied. Rows run from the bottom up, as screen points do.
class Picture {
public:
    using Decoder = Picture (*)(std::string_view bytes);

    Picture() = default;
    /// Raises an ArgumentError for a negative size.
    explicit Picture(PixelSize size, Color fill = Color::clear());

    /// What a picture file may hold a side: 256 MiB of pixels, and as many as most phones draw.
    static constexpr int maxFileSide = 8192;

    /// Reads a picture file with the decoder that the host has set. Raises a FormatError for bytes
    /// that are no picture, or whose header gives a side beyond maxFileSide, and an
    /// InvalidOperationError when there is no decoder.
    static Picture Decode(std::string_view bytes);
    static void SetDecoder(Decoder decoder);
    /// Begins decoding on a worker. While the result is held, the first Decode of the same bytes on
    /// this thread waits for that picture, or its error, instead of decoding again. Letting go of
    /// it drops a picture that nobody took. Hold it on the thread that made it.
    static std::shared_ptr<void> DecodeAhead(std::string bytes);

    PixelSize size() const { return size_; }
    std::span<PackedColor> pixels() { return pixels_; }
    std::span<const PackedColor> pixels() const { return pixels_; }

    /// Raises a RangeError outside the picture.
    PackedColor& at(int x, int y) { return pixels_[IndexOf(x, y)]; }
    PackedColor at(int x, int y) const { return pixels_[IndexOf(x, y)]; }

    void MakeOpaque();

private:
    std::size_t IndexOf(int x, int y) const;

    PixelSize size_{0};
    std::vector<PackedColor> pixels_;
};

}  // namespace Orvane
