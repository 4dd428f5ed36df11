#pragma once

#include <cstdint>
#include <vector>

#include "orvane/base/lifetime/tracked.h"
#include "orvane/base/math/rect.h"
#include "orvane/engine/render/picture.h"

namespace Orvane {

struct Vertex {
    Vector3 position;
    Vector2 uv;
    PackedColor color;
};

/// Four vertices for each quad: its top left, top right, bottom right and bottom left corner.
using Quads = std::vector<Vertex>;

inline void AddQuad(Quads& quads, const Rect& area, const Rect& uv, PackedColor color) {
    const Vector2 from = area.min(), to = area.max(), uvFrom = uv.min(), uvTo = uv.max();
    quads.push_back({{from.x, to.y, 0}, {uvFrom.x, uvTo.y}, color});
    quads.push_back({{to, 0}, uvTo, color});
    quads.push_back({{to.x, from.y, 0}, {uvTo.x, uvFrom.y}, color});
    quads.push_back({{from, 0}, uvFrom, color});
}

/// What one draw call draws. A renderer keeps its own copy for as long as `revision` stays.
struct Geometry : Tracked {
    std::vector<Vertex> vertices;
    /// Three for each triangle. Without any, the vertices are quads.
    std::vector<std::uint32_t> indices;
    /// Raise it after every change.
    std::uint64_t revision = 1;
};

}  // namespace Orvane
