/*
 * Keeps a geometry in GL buffers and draws it as triangles. The constructor records the vertex
 * layout once; Draw binds it and calls Upload only when the revision differs from the last one
 * drawn. Upload takes the geometry's own indices or, without any, treats each four vertices as a
 * quad.
 */
#include "orvane/platform/gles/device_geometry.h"

#include <bit>
#include <cstddef>

namespace Orvane::Gles {
namespace {

void SetAttribute(GLuint location, GLint count, GLenum type, std::size_t offset) {
    glEnableVertexAttribArray(location);
    glVertexAttribPointer(location, count, type, type == GL_UNSIGNED_BYTE, sizeof(Vertex),
                          reinterpret_cast<const void*>(offset));
}

template <class T>
void Fill(GLenum buffer, const std::vector<T>& content) {
    glBufferData(buffer, content.size() * sizeof(T), content.data(), GL_DYNAMIC_DRAW);
}

std::vector<std::uint32_t> QuadIndices(std::size_t quadCount) {
    std::vector<std::uint32_t> indices;
    indices.reserve(quadCount * 6);
    // The second quad, with first = 4, gives 4, 5, 6, 6, 7, 4.
    for (std::uint32_t first = 0; first < quadCount * 4; first += 4) {
        for (const auto corner : {0, 1, 2, 2, 3, 0}) indices.push_back(first + corner);
    }
    return indices;
}

}  // namespace

DeviceGeometry::DeviceGeometry() {
    glBindVertexArray(layout_);
    glBindBuffer(GL_ARRAY_BUFFER, vertices_);
    // The vertex array remembers this binding, so Upload fills the right index buffer without
    // binding it again.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indices_);
    SetAttribute(0, 3, GL_FLOAT, offsetof(Vertex, position));
    SetAttribute(1, 2, GL_FLOAT, offsetof(Vertex, uv));
    SetAttribute(2, 4, GL_UNSIGNED_BYTE, offsetof(Vertex, color));
}

void DeviceGeometry::Draw(const Geometry& geometry) {
    glBindVertexArray(layout_);
    if (std::exchange(revision_, geometry.revision) != geometry.revision) Upload(geometry);
    glDrawElements(GL_TRIANGLES, indexCount_, GL_UNSIGNED_INT, nullptr);
}

void DeviceGeometry::Upload(const Geometry& geometry) {
    glBindBuffer(GL_ARRAY_BUFFER, vertices_);
    Fill(GL_ARRAY_BUFFER, geometry.vertices);

    if (!geometry.indices.empty()) {
        Fill(GL_ELEMENT_ARRAY_BUFFER, geometry.indices);
        indexCount_ = static_cast<GLsizei>(geometry.indices.size());
        // Makes the next geometry without indices refill the buffer overwritten here.
        quadCapacity_ = 0;
        return;
    }
    const auto quadCount = geometry.vertices.size() / 4;
    if (quadCount > quadCapacity_) {
        // Rounded up so that slow growth seldom refills: 5 quads make room for 8, though only 30
        // indices are drawn.
        quadCapacity_ = std::bit_ceil(quadCount);
        Fill(GL_ELEMENT_ARRAY_BUFFER, QuadIndices(quadCapacity_));
    }
    indexCount_ = static_cast<GLsizei>(quadCount * 6);
}

}  // namespace Orvane::Gles
