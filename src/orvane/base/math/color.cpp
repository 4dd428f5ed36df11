/*
 * Turns colours into text and data and back. DataForm<Color> writes four numbers but also reads
 * texts through FromHex, which returns nothing for a malformed one; it is Read that turns this
 * into an error.
 */
#include "orvane/base/math/color.h"

#include <charconv>
#include <cmath>

#include <fmt/format.h>

namespace Orvane {

std::optional<Color> Color::FromHex(std::string_view text) {
    if (!text.starts_with('#')) return std::nullopt;
    text.remove_prefix(1);
    const std::size_t digits = text.size() > 4 ? 2 : 1;
    if (text.size() != 3 * digits && text.size() != 4 * digits) return std::nullopt;

    // Alpha stays 1 when the text has three channels: "#F80" gives 1, 8/15, 0 and 1.
    Vector4 channels(1);
    for (int channel = 0; !text.empty(); ++channel, text.remove_prefix(digits)) {
        unsigned value = 0;
        const auto* end = text.data() + digits;
        // Stopping short of `end` means that a character is no hex digit.
        if (std::from_chars(text.data(), end, value, 16).ptr != end) return std::nullopt;
        channels[channel] = static_cast<float>(value) / (digits == 1 ? 15 : 255);
    }
    return Color{channels.r, channels.g, channels.b, channels.a};
}

std::string Color::ToHex() const {
    const auto byte = [](float channel) {
        // fmax drops a NaN, which so comes out as 0; 0.5 gives 127.5, rounded to 128 and printed
        // as "80".
        return std::lround(std::fmin(std::fmax(channel, 0), 1) * 255);
    };
    return fmt::format("{:02X}{:02X}{:02X}{:02X}", byte(r), byte(g), byte(b), byte(a));
}

Value DataForm<Color>::Write(const Color& color) {
    return ToData(Vector4(color.r, color.g, color.b, color.a));
}

Color DataForm<Color>::Read(const Value& data) {
    if (const auto* text = data.TryAs<std::string>()) {
        if (const auto color = Color::FromHex(*text)) return *color;
        throw FormatError(Format("\"{0}\" is no colour", *text));
    }
    const auto channels = FromData<Vector4>(data);
    return {channels.r, channels.g, channels.b, channels.a};
}

}  // namespace Orvane
