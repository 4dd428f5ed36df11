#pragma once

#include <string>
#include <string_view>

#include "orvane/base/math/color.h"

namespace Orvane::Core::ColorExtener {

/// RRGGBBAA in upper case, without "#".
std::string ToString(Color color);
/// From RGB, RGBA, RRGGBB or RRGGBBAA, without "#". Anything else is logged and gives black.
Color ToColor(std::string_view text);

}  // namespace Orvane::Core::ColorExtener
