/*
 * Builds a mesh from lists of positions, triangles and texture coordinates, given in code or read
 * from a file. Both ways end in the constructor, which throws on lists that do not fit together,
 * so no half-made mesh comes about.
 */
#include "orvane/engine/render/mesh.h"

#include "orvane/base/errors.h"
#include "orvane/base/text/format.h"

namespace Orvane {
namespace {

struct MeshData {
    std::vector<Vector3> positions;
    std::vector<int> triangles;
    std::vector<Vector2> uv;
    ORVANE_DESCRIBE(MeshData, (), (positions, triangles, uv));
};

}  // namespace

ORVANE_REGISTER(Mesh);

std::shared_ptr<Mesh> Mesh::Decode(const AssetFile& file) {
    MeshData data;
    file.ReadInto(data);
    return std::make_shared<Mesh>(data.positions, data.triangles, data.uv);
}

Mesh::Mesh(std::span<const Vector3> positions, std::span<const int> triangles,
           std::span<const Vector2> uv) {
    if (!uv.empty() && uv.size() != positions.size()) {
        throw ArgumentError(Format("a mesh of {0} positions cannot have {1} texture coordinates",
                                   positions.size(), uv.size()));
    }
    if (triangles.size() % 3 != 0) throw ArgumentError("a triangle takes three indices");

    for (std::size_t i = 0; i < positions.size(); ++i) {
        geometry_.vertices.push_back({positions[i], uv.empty() ? Vector2() : uv[i]});
    }
    for (const int index : triangles) {
        // Indices are stored unsigned, so a negative one must be caught before it turns into a
        // huge number. With four positions, 0 to 3 pass and 4 throws.
        if (index < 0 || index >= std::ssize(positions)) {
            throw ArgumentError(Format("the mesh has no position {0}", index));
        }
        geometry_.indices.push_back(index);
    }
}

}  // namespace Orvane
