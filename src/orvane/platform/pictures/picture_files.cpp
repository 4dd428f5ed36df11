#include "orvane/platform/pictures/picture_files.h"

#include <cstring>
#include <limits>
#include <memory>
#include <mutex>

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

Surface Load(std::string_view bytes) {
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
