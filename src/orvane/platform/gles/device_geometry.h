#pragma once

#include "orvane/engine/render/geometry.h"
#include "orvane/platform/gles/gl_name.h"

namespace Orvane::Gles {

/// The device's copy of a geometry.
class DeviceGeometry {
public:
    DeviceGeometry();

    /// With the program and state that are set. Uploads only what has changed.
    void Draw(const Geometry& geometry);

private:
    void Upload(const Geometry& geometry);

    VertexArrayName layout_{glGenVertexArrays};
    BufferName vertices_{glGenBuffers};
    BufferName indices_{glGenBuffers};
    /// How many quads the index buffer serves; 0 while it holds a geometry's own indices.
    std::size_t quadCapacity_ = 0;
    GLsizei indexCount_ = 0;
    std::uint64_t revision_ = 0;
};

}  // namespace Orvane::Gles
