#pragma once

#include <span>

#include "orvane/engine/assets/asset.h"
#include "orvane/engine/render/geometry.h"

namespace Orvane {

/// Textured triangles, seen from both sides. As an asset it is a ".mesh" file
/// (docs/formats/drawing.md).
class Mesh : public Asset {
public:
    /// `triangles` holds three indices for each; `uv` is empty or has an entry for each position.
    /// Raises an ArgumentError when they do not fit together.
    Mesh(std::span<const Vector3> positions, std::span<const int> triangles,
         std::span<const Vector2> uv = {});
    static std::shared_ptr<Mesh> Decode(const AssetFile& file);

    const std::vector<Vertex>& vertices() const { return geometry_.vertices; }
    const std::vector<std::uint32_t>& triangles() const { return geometry_.indices; }
    const Geometry& geometry() const { return geometry_; }

private:
    Geometry geometry_;
};

}  // namespace Orvane
