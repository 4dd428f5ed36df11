#include "orvane/platform/pictures/picture_files.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <cstring>
#include <limits>
#include <memory>
#include <mutex>
#include <optional>

#include <SDL_image.h>

#include "orvane/base/errors.h"
#include "orvane/base/text/format.h"
#include "orvane/base/text/strings.h"

namespace Orvane::PictureFiles {
namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype([](auto* s) { SDL_FreeSurface(s); })>;
using Stream = std::unique_ptr<SDL_RWops, decltype([](auto* s) { SDL_RWclose(s); })>;

/// SDL_image would otherwise set its codecs up at their first use, on whichever threads that is.
void StartCodecs() {
    static std::once_flag once;
    std::call_once(once, [] { IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG); });
}

void RefuseBeyondWhatCanBeDrawn(PixelSize size) {
    if (std::max(size.x, size.y) <= Picture::maxFileSide) return;
    throw FormatError(
        Format("a picture of {0}x{1} pixels is more than the {2} a side that can be "
               "drawn",
               size.x, size.y, Picture::maxFileSide));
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

/// The value of the attribute `name` in an element's tag.
std::optional<std::string_view> AttributeOf(std::string_view tag, std::string_view name) {
    for (auto at = tag.find(name); at != tag.npos; at = tag.find(name, at + 1)) {
        if (at == 0 || !std::isspace(static_cast<unsigned char>(tag[at - 1]))) continue;
        auto rest = tag.substr(at + name.size());
        rest.remove_prefix(std::min(rest.find_first_not_of(" \t\r\n"), rest.size()));
        if (!rest.starts_with('=')) continue;
        rest.remove_prefix(1);
        rest.remove_prefix(std::min(rest.find_first_not_of(" \t\r\n"), rest.size()));
        if (rest.empty() || (rest[0] != '"' && rest[0] != '\'')) return std::nullopt;
        const auto end = rest.find(rest[0], 1);
        if (end == rest.npos) return std::nullopt;
        return rest.substr(1, end - 1);
    }
    return std::nullopt;
}

/// A length in pixels, at the 96 an inch at which an SVG is drawn. None for a length relative to
/// what only drawing it would tell, such as a share or a font's size.
std::optional<double> PixelsOf(std::string_view length) {
    length = Strings::Trim(length);
    double number = 0;
    const auto [end, error] = std::from_chars(length.data(), length.data() + length.size(), number);
    if (error != std::errc() || !std::isfinite(number)) return std::nullopt;
    const auto unit = Strings::Trim(length.substr(end - length.data()));
    constexpr std::pair<std::string_view, double> units[] = {
        {"", 1},           {"px", 1},         {"pt", 96 / 72.0}, {"pc", 16},
        {"mm", 96 / 25.4}, {"cm", 96 / 2.54}, {"in", 96}};
    for (const auto& [name, pixels] : units) {
        if (unit == name) return number * pixels;
    }
    return std::nullopt;
}

/// As the root element gives it: each side from its width or height, or else from its viewBox.
/// Where it gives neither, only drawing the picture would tell it, at whatever cost.
std::optional<Vector2> SvgSize(std::string_view bytes) {
    const auto start = bytes.find("<svg");
    if (start == bytes.npos) return std::nullopt;
    const auto tag = bytes.substr(start + 4, bytes.find('>', start) - start - 4);
    std::optional<double> box[2];
    if (const auto viewBox = AttributeOf(tag, "viewBox")) {
        // Its numbers are apart by white space, commas or both.
        std::string spaced(*viewBox);
        std::ranges::replace_if(
            spaced, [](unsigned char c) { return c == ',' || std::isspace(c); }, ' ');
        auto numbers = Strings::Split(spaced, ' ');
        std::erase_if(numbers, [](const std::string& number) { return number.empty(); });
        for (int axis = 0; axis < 2 && numbers.size() == 4; ++axis) {
            box[axis] = PixelsOf(numbers[2 + axis]);
        }
    }
    Vector2 size;
    for (int axis = 0; axis < 2; ++axis) {
        const auto side = AttributeOf(tag, axis == 0 ? "width" : "height");
        const auto pixels = side ? PixelsOf(*side) : std::nullopt;
        const auto chosen = pixels ? pixels : box[axis];
        if (!chosen) return std::nullopt;
        size[axis] = static_cast<float>(std::clamp(*chosen, -1.0, 1e9));
    }
    return size;
}

/// Drawn at the size read from its root, so that no other reading of it can ask for more pixels.
Surface LoadSvg(std::string_view bytes, SDL_RWops* stream) {
    const auto size = SvgSize(bytes);
    if (!size) {
        throw FormatError(
            "an SVG picture gives its width and height, or a viewBox, in pixels or in units of "
            "length");
    }
    const auto pixels = glm::ivec2(glm::ceil(*size));
    if (std::min(pixels.x, pixels.y) < 1) throw FormatError("the picture has no size");
    RefuseBeyondWhatCanBeDrawn(pixels);
    return Surface(IMG_LoadSizedSVG_RW(stream, pixels.x, pixels.y));
}

Surface Load(std::string_view bytes) {
    if (const auto size = SizeInHeader(bytes)) RefuseBeyondWhatCanBeDrawn(*size);
    if (!bytes.empty() && bytes.size() <= std::numeric_limits<int>::max()) {
        const Stream stream(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())));
        if (IMG_isPNG(stream.get())) return Surface(IMG_LoadPNG_RW(stream.get()));
        if (IMG_isJPG(stream.get())) return Surface(IMG_LoadJPG_RW(stream.get()));
        if (IMG_isSVG(stream.get())) return LoadSvg(bytes, stream.get());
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
