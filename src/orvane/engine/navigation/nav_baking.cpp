#include "orvane/engine/navigation/nav_baking.h"

#include <algorithm>
#include <array>
#include <cmath>

#include <DetourNavMesh.h>
#include <DetourNavMeshBuilder.h>
#include <Recast.h>

#include "orvane/base/math/number_bounds.h"

namespace Orvane {
namespace {

constexpr float maxCellsAcross = 4096;
constexpr int meridians = 16;
constexpr std::array<float, 8> latitudes{-90, -60, -30, -1, 1, 30, 60, 90};

template <class T>
auto Own(T* made, void (*release)(T*)) {
    if (!made) throw std::bad_alloc();
    return std::unique_ptr<T, void (*)(T*)>(made, release);
}

void Require(bool hasWorked) {
    if (!hasWorked) throw InvalidOperationError("The scene is too intricate for a navigation mesh");
}

/// The solid's outermost point in the direction of a latitude and a meridian.
Vector3 SurfacePoint(const Solid& solid, std::size_t latitude, int meridian) {
    const float pitch = glm::radians(latitudes[latitude]);
    const float yaw = glm::radians((static_cast<float>(meridian) + 0.5f) * 360 / meridians);
    const Vector3 way(std::cos(pitch) * std::sin(yaw), std::sin(pitch),
                      std::cos(pitch) * std::cos(yaw));
    const auto corner = glm::sign(glm::round(way * 1000.0f));
    return solid.center + solid.rotation * (corner * solid.core + way * solid.radius);
}

void AddSurface(rcContext& context, rcHeightfield& field, const Solid& solid, float maxSlope) {
    const float minFloorY = std::cos(glm::radians(maxSlope));
    const auto add = [&](Vector3 a, Vector3 b, Vector3 c) {
        const bool isFloor = std::abs(Math::Normalized(glm::cross(b - a, c - a)).y) >= minFloorY;
        Require(rcRasterizeTriangle(&context, &a.x, &b.x, &c.x,
                                    isFloor ? RC_WALKABLE_AREA : RC_NULL_AREA, field));
    };
    for (std::size_t ring = 0; ring + 1 < latitudes.size(); ++ring) {
        for (int meridian = 0; meridian < meridians; ++meridian) {
            const auto low = SurfacePoint(solid, ring, meridian);
            const auto high = SurfacePoint(solid, ring + 1, meridian + 1);
            add(low, SurfacePoint(solid, ring, meridian + 1), high);
            add(low, high, SurfacePoint(solid, ring + 1, meridian));
        }
    }
}

/// Recast knows only surfaces, and would find ground inside a tall solid. So each is drawn alone,
/// and its columns are then filled from bottom to top.
void AddSolid(rcContext& context, rcHeightfield& field, const Solid& solid, float maxSlope) {
    const Vector3 origin(field.bmin[0], field.bmin[1], field.bmin[2]);
    const glm::ivec3 first((solid.center - solid.reach() - origin) / field.cs);
    const glm::ivec3 end = glm::ivec3((solid.center + solid.reach() - origin) / field.cs) + 1;
    const auto min = origin + Vector3(first.x, 0, first.z) * field.cs;
    const Vector3 max(origin.x + static_cast<float>(end.x) * field.cs, field.bmax[1],
                      origin.z + static_cast<float>(end.z) * field.cs);

    const auto alone = Own(rcAllocHeightfield(), rcFreeHeightField);
    Require(rcCreateHeightfield(&context, *alone, end.x - first.x, end.z - first.z, &min.x, &max.x,
                                field.cs, field.ch));
    AddSurface(context, *alone, solid, maxSlope);
    for (int column = 0; column < alone->width * alone->height; ++column) {
        const auto* bottom = alone->spans[column];
        if (!bottom) continue;
        const auto* top = bottom;
        while (top->next) top = top->next;
        Require(rcAddSpan(&context, field, first.x + column % alone->width,
                          first.z + column / alone->width, bottom->smin, top->smax, top->area, 1));
    }
}

auto Voxelize(rcContext& context, std::span<const Solid> solids, float maxSlope, float cellSize) {
    auto min = solids.front().center;
    auto max = min;
    for (const auto& solid : solids) {
        min = glm::min(min, solid.center - solid.reach() - cellSize);
        max = glm::max(max, solid.center + solid.reach() + cellSize);
    }
    const auto cells = glm::ceil((max - min) / cellSize);
    if (!(cellSize > 0) || !glm::all(glm::lessThan(cells, Vector3(maxCellsAcross)))) {
        throw ArgumentError(Format("A cell size of {0} does not suit this scene", cellSize));
    }
    auto field = Own(rcAllocHeightfield(), rcFreeHeightField);
    Require(rcCreateHeightfield(&context, *field, static_cast<int>(cells.x),
                                static_cast<int>(cells.z), &min.x, &max.x, cellSize, cellSize / 2));
    for (const auto& solid : solids) AddSolid(context, *field, solid, maxSlope);
    return field;
}

std::shared_ptr<dtNavMesh> ToDetour(const rcPolyMesh& polygons, const rcPolyMeshDetail& detail,
                                    const NavAgent& agent) {
    // A query passes over polygons without a flag.
    const std::vector<unsigned short> flags(polygons.npolys, 1);
    dtNavMeshCreateParams params{};
    params.verts = polygons.verts;
    params.vertCount = polygons.nverts;
    params.polys = polygons.polys;
    params.polyFlags = flags.data();
    params.polyAreas = polygons.areas;
    params.polyCount = polygons.npolys;
    params.nvp = polygons.nvp;
    params.detailMeshes = detail.meshes;
    params.detailVerts = detail.verts;
    params.detailVertsCount = detail.nverts;
    params.detailTris = detail.tris;
    params.detailTriCount = detail.ntris;
    params.walkableHeight = agent.height;
    params.walkableRadius = agent.radius;
    params.walkableClimb = agent.stepHeight;
    std::ranges::copy(polygons.bmin, params.bmin);
    std::ranges::copy(polygons.bmax, params.bmax);
    params.cs = polygons.cs;
    params.ch = polygons.ch;
    params.buildBvTree = true;

    auto mesh = Own(dtAllocNavMesh(), dtFreeNavMesh);
    unsigned char* data = nullptr;
    int size = 0;
    Require(dtCreateNavMeshData(&params, &data, &size));
    const bool isTaken = dtStatusSucceed(mesh->init(data, size, DT_TILE_FREE_DATA));
    if (!isTaken) dtFree(data);
    Require(isTaken);
    return mesh;
}

}  // namespace

std::shared_ptr<dtNavMesh> BakeNavMesh(std::span<const Solid> solids, const NavAgent& agent,
                                       float cellSize) {
    if (solids.empty()) return nullptr;
    rcContext context(false);
    CheckNumber<ArgumentError>("An agent's slope", agent.maxSlope, 0, 90);
    const auto field = Voxelize(context, solids, agent.maxSlope, cellSize);
    // Counted in cells below, each of which must be an int.
    const double most = maxCellsAcross * field->ch;
    CheckNumber<ArgumentError>("An agent's height", agent.height, 0, most);
    CheckNumber<ArgumentError>("An agent's step height", agent.stepHeight, 0, most);
    CheckNumber<ArgumentError>("An agent's radius", agent.radius, 0, most);
    const int height = static_cast<int>(std::ceil(agent.height / field->ch));
    const int climb = static_cast<int>(agent.stepHeight / field->ch);
    const int radius = static_cast<int>(std::ceil(agent.radius / cellSize));
    rcFilterLowHangingWalkableObstacles(&context, climb, *field);
    rcFilterLedgeSpans(&context, height, climb, *field);
    rcFilterWalkableLowHeightSpans(&context, height, *field);

    constexpr int minRegionCells = 16;
    constexpr int mergedRegionCells = 400;
    const auto ground = Own(rcAllocCompactHeightfield(), rcFreeCompactHeightfield);
    Require(rcBuildCompactHeightfield(&context, height, climb, *field, *ground) &&
            rcErodeWalkableArea(&context, radius, *ground) &&
            rcBuildDistanceField(&context, *ground) &&
            rcBuildRegions(&context, *ground, 0, minRegionCells, mergedRegionCells));

    constexpr float maxEdgeErrorCells = 1.3f;
    const auto contours = Own(rcAllocContourSet(), rcFreeContourSet);
    Require(rcBuildContours(&context, *ground, maxEdgeErrorCells, 0, *contours));
    if (contours->nconts == 0) return nullptr;

    const auto polygons = Own(rcAllocPolyMesh(), rcFreePolyMesh);
    const auto detail = Own(rcAllocPolyMeshDetail(), rcFreePolyMeshDetail);
    Require(rcBuildPolyMesh(&context, *contours, DT_VERTS_PER_POLYGON, *polygons) &&
            rcBuildPolyMeshDetail(&context, *polygons, *ground, cellSize * 6, field->ch, *detail));
    return ToDetour(*polygons, *detail, agent);
}

}  // namespace Orvane
