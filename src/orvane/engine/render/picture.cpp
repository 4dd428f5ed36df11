#include "orvane/engine/render/picture.h"

#include <atomic>

#include "orvane/base/errors.h"
#include "orvane/base/text/format.h"

namespace Orvane {
namespace {

std::atomic<Picture::Decoder> hostDecoder = nullptr;

std::uint8_t ToByte(float channel) {
    return static_cast<std::uint8_t>(std::lrint((channel > 0 ? std::min(channel, 1.0f) : 0) * 255));
}

}  // namespace

PackedColor PackedColor::From(Color color) {
    return {ToByte(color.r), ToByte(color.g), ToByte(color.b), ToByte(color.a)};
}

Picture::Picture(PixelSize size, Color fill) : size_(size) {
    if (size.x < 0 || size.y < 0) {
        throw ArgumentError(Format("a picture cannot be {0}x{1} pixels", size.x, size.y));
    }
    pixels_.assign(static_cast<std::size_t>(size.x) * size.y, PackedColor::From(fill));
}

Picture Picture::Decode(std::string_view bytes) {
    const auto decode = hostDecoder.load();
    if (!decode) throw InvalidOperationError("the host has set no picture decoder");
    return decode(bytes);
}

void Picture::SetDecoder(Decoder decoder) {
    hostDecoder = decoder;
}

void Picture::MakeOpaque() {
    for (auto& pixel : pixels_) pixel.a = 255;
}

std::size_t Picture::IndexOf(int x, int y) const {
    if (x < 0 || y < 0 || x >= size_.x || y >= size_.y) {
        throw RangeError(
            Format("({0}, {1}) lies outside a picture of {2}x{3}", x, y, size_.x, size_.y));
    }
    return static_cast<std::size_t>(y) * size_.x + x;
}

}  // namespace Orvane
