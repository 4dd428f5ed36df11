#include "orvane/platform/pictures/picture_files.h"

#include <algorithm>
#include <cstring>
#include <limits>
#include <memory>
#include <mutex>
#include <optional>

#include <SDL_image.h>

#include "orvane/base/errors.h"
#include "orvane/base/text/format.h"

namespace Orvane::PictureFiles {
namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype([](auto* s) { SDL_FreeSurface(s); })>;
using Stream = std::unique_ptr<SDL_RWops, decltype([](auto* s) { SDL_RWclose(s); })>;

/// SDL_image would otherwise set its codecs up at their first use, on whichever threads that is.
void StartCodecs() {
    static std::once_flag once;
    std::call_once(once, [] { IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG); });
}

/// A surface keeps its top row first.
void* RowOf(const SDL_Surface& surface, int y) {
    return static_cast<char*>(surface.pixels) + std::ptrdiff_t{surface.h - 1 - y} * surface.pitch;
}

int BigEndian(std::string_view bytes, std::size_t at, int count) {
    int number = 0;
    for (int i = 0; i < count; ++i)
        number = number << 8 | static_cast<unsigned char>(bytes[at + i]);
    return number;
}

/// As the header gives it, for the formats that say it before their pixels; none when it cannot be
/// found there. A few bytes can ask for gigabytes, so this is read before anything is decoded.
std::optional<PixelSize> SizeInHeader(std::string_view bytes) {
    if (bytes.starts_with("\x89PNG\r\n\x1a\n") && bytes.size() >= 24 &&
        bytes.substr(12, 4) == "IHDR") {
        // Read as 31 bits, so that a side beyond them counts as too large, not as negative.
        return PixelSize(BigEndian(bytes, 16, 4) & 0x7FFFFFFF,
                         BigEndian(bytes, 20, 4) & 0x7FFFFFFF);
    }
    if (!bytes.starts_with("\xFF\xD8")) return std::nullopt;
    // A JPEG's segments, up to its frame header.
    for (std::size_t at = 2; at + 9 <= bytes.size();) {
        if (bytes[at] != '\xFF') return std::nullopt;
        const auto marker = static_cast<unsigned char>(bytes[at + 1]);
        const bool isFrame =
            marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
        if (isFrame) return PixelSize(BigEndian(bytes, at + 7, 2), BigEndian(bytes, at + 5, 2));
        const bool standsAlone = marker == 0x01 || (marker >= 0xD0 && marker <= 0xD7);
        at += marker == 0xFF ? 1 : standsAlone ? 2 : 2 + BigEndian(bytes, at + 2, 2);
    }
    return std::nullopt;
}

Surface Load(std::string_view bytes) {
    if (const auto size = SizeInHeader(bytes);
        size && std::max(size->x, size->y) > Picture::maxFileSide) {
        throw FormatError(
            Format("a picture of {0}x{1} pixels is more than the {2} a side that "
                   "can be drawn",
                   size->x, size->y, Picture::maxFileSide));
    }
    if (!bytes.empty() && bytes.size() <= std::numeric_limits<int>::max()) {
        const Stream stream(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())));
        if (IMG_isPNG(stream.get())) return Surface(IMG_LoadPNG_RW(stream.get()));
        if (IMG_isJPG(stream.get())) return Surface(IMG_LoadJPG_RW(stream.get()));
        if (IMG_isSVG(stream.get())) return Surface(IMG_LoadSVG_RW(stream.get()));
    }
    throw FormatError("not a PNG, JPEG or SVG picture");
}

}  // namespace

Picture Decode(std::string_view bytes) {
    StartCodecs();
    auto surface = Load(bytes);
    // Pictures are large: a conversion is a second copy, so it is made only where it changes bytes.
    if (surface && surface->format->format != SDL_PIXELFORMAT_RGBA32) {
        surface.reset(SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_RGBA32, 0));
    }
    if (!surface) throw FormatError(Format("the picture is damaged: {0}", SDL_GetError()));
    if (surface->w < 1 || surface->h < 1) throw FormatError("the picture has no size");

    Picture picture({surface->w, surface->h});
    for (int y = 0; y < surface->h; ++y) {
        std::memcpy(&picture.at(0, y), RowOf(*surface, y), surface->w * sizeof(PackedColor));
    }
    return picture;
}

void Install() {
    StartCodecs();
    // SDL measures the processor when it first needs to, without a lock: a worker that makes a
    // surface while the main thread picks its sound converters could leave it with none.
    SDL_SIMDGetAlignment();
    Picture::SetDecoder(&Decode);
}

std::string EncodePng(const Picture& picture) {
    StartCodecs();
    const auto size = picture.size();
    const Surface surface(
        SDL_CreateRGBSurfaceWithFormat(0, size.x, size.y, 32, SDL_PIXELFORMAT_RGBA32));
    if (!surface || picture.pixels().empty()) throw ArgumentError("the picture has no size");
    for (int y = 0; y < size.y; ++y) {
        std::memcpy(RowOf(*surface, y), &picture.pixels()[static_cast<std::size_t>(y) * size.x],
                    size.x * sizeof(PackedColor));
    }

    // Room for pixels that do not compress at all, with their filter bytes and chunk headers.
    std::string bytes(picture.pixels().size() * 6 + 1024, '\0');
    const Stream stream(SDL_RWFromMem(bytes.data(), static_cast<int>(bytes.size())));
    if (IMG_SavePNG_RW(surface.get(), stream.get(), false) != 0) {
        throw IoError(Format("the picture cannot be encoded: {0}", SDL_GetError()));
    }
    bytes.resize(SDL_RWtell(stream.get()));
    return bytes;
}

}  // namespace Orvane::PictureFiles
