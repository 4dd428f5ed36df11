/*
 * Converts colours to and from hexadecimal text and makes tweens between two colours.
 */
#include "orvane/core/text/color_extener.h"

#include "orvane/core/logging/log_util.h"
#include "orvane/engine/tween/tweens.h"

namespace Orvane::Core::ColorExtener {

std::string ToString(Color color) {
    return color.ToHex();
}

Color ToColor(std::string_view text) {
    // Puts back the "#" that ToString leaves out: "FF0000FF" is parsed as "#FF0000FF".
    if (const auto color = Color::FromHex(Format("#{0}", text))) return *color;
    LogUtil::LogError("ColorExtener", "Failed to parse color from string.");
    return Color::black();
}

Tween TweenTo(Color self, Color end, float duration, Ease ease) {
    return Tweens::Between(self, end, duration, [](Color) {}).SetEase(ease);
}

}  // namespace Orvane::Core::ColorExtener
