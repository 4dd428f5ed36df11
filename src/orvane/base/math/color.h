#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "orvane/base/math/vectors.h"

namespace Orvane {

/// Channels from 0 to 1, not premultiplied. White unless told otherwise.
struct Color {
    float r = 1;
    float g = 1;
    float b = 1;
    float a = 1;

    static constexpr Color white() { return {1, 1, 1, 1}; }
    static constexpr Color black() { return {0, 0, 0, 1}; }
    static constexpr Color clear() { return {0, 0, 0, 0}; }

    /// Reads "#" and then RGB, RGBA, RRGGBB or RRGGBBAA.
    static std::optional<Color> FromHex(std::string_view text);
    /// RRGGBBAA in upper case, without "#".
    std::string ToHex() const;

    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }

    constexpr Color operator+(Color o) const { return {r + o.r, g + o.g, b + o.b, a + o.a}; }
    constexpr Color operator-(Color o) const { return {r - o.r, g - o.g, b - o.b, a - o.a}; }
    constexpr Color operator*(Color o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
    constexpr Color operator*(float k) const { return {r * k, g * k, b * k, a * k}; }
    bool operator==(const Color&) const = default;
};

/// [r, g, b, a]; also read from "#RRGGBB" and the like.
template <>
struct DataForm<Color> {
    static Value Write(const Color& color);
    static Color Read(const Value& data);
};

}  // namespace Orvane
