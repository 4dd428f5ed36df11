#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace Orvane {

/// One bit per layer.
using LayerMask = std::uint32_t;

/// The names of the 32 layers. Main thread only.
namespace Layers {

inline constexpr int count = 32;
/// "Default", "Ignore Raycast" and "UI" have their names from the start.
inline constexpr int standard = 0;
inline constexpr int ignoreRaycast = 2;
inline constexpr int ui = 5;

inline constexpr LayerMask all = ~LayerMask{0};

/// The number counts modulo 32.
constexpr LayerMask MaskOf(int layer) {
    return LayerMask{1} << (layer & (count - 1));
}

/// -1 for an unknown name.
int Find(std::string_view name);
/// Raises a RangeError for a number that is no layer.
void SetName(int layer, std::string name);

}  // namespace Layers
}  // namespace Orvane
