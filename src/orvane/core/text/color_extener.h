#pragma once

#include <string>
#include <string_view>

#include "orvane/base/math/color.h"
#include "orvane/engine/tween/tween.h"

namespace Orvane::Core::ColorExtener {

/// RRGGBBAA in upper case, without "#".
std::string ToString(Color color);
/// From RGB, RGBA, RRGGBB or RRGGBBAA, without "#". Anything else is logged and gives black.
Color ToColor(std::string_view text);

/// Animates a copy that nobody sees: what the caller gets is the tween, with its callbacks.
Tween TweenTo(Color self, Color end, float duration, Ease ease);

}  // namespace Orvane::Core::ColorExtener
