#include "orvane/engine/navigation/nav_surface.h"

#include <array>

#include <DetourNavMeshQuery.h>

#include "orvane/base/lifetime/immortal.h"
#include "orvane/base/math/number_bounds.h"
#include "orvane/engine/physics/character_body.h"
#include "orvane/engine/physics/physics.h"

namespace Orvane {
namespace {

/// A way across more polygons than this comes out partial.
constexpr int maxPolygons = 2048;

struct State {
    std::vector<Handle<NavSurface>> enabled;
};

struct Spot {
    dtPolyRef polygon = 0;
    Vector3 point;
};

std::optional<Spot> Locate(const dtNavMeshQuery* query, Vector3 point, float maxDistance) {
    if (!query) return {};
    const dtQueryFilter everywhere;
    const Vector3 reach(maxDistance);
    Spot spot;
    query->findNearestPoly(&point.x, &reach.x, &everywhere, &spot.polygon, &spot.point.x);
    if (spot.polygon == 0 || glm::distance(spot.point, point) > maxDistance) return {};
    return spot;
}

}  // namespace

ORVANE_REGISTER(NavSurface);

NavSurface* NavSurface::current() {
    const auto& enabled = Immortal<State>().enabled;
    return enabled.empty() ? nullptr : enabled.back().get();
}

void NavSurface::OnEnabled() {
    Immortal<State>().enabled.emplace_back(this);
}

void NavSurface::OnDisabled() {
    std::erase_if(Immortal<State>().enabled,
                  [this](const auto& surface) { return !surface || surface.get() == this; });
}

void NavSurface::CheckFields() const {
    CheckAbove("cellSize", cellSize, 0);
    CheckNumber("agent.radius", agent.radius, 0);
    CheckNumber("agent.height", agent.height, 0);
    CheckNumber("agent.stepHeight", agent.stepHeight, 0);
    CheckNumber("agent.maxSlope", agent.maxSlope, 0, 90);
}

void NavSurface::Rebuild() {
    std::vector<Solid> solids;
    for (const auto* collider : Physics::CollidersOn(layers)) {
        if (!dynamic_cast<const CharacterBody*>(collider)) solids.push_back(collider->solid());
    }
    auto mesh = BakeNavMesh(solids, agent, cellSize);
    auto query = mesh ? std::make_shared<dtNavMeshQuery>() : nullptr;
    if (query && dtStatusFailed(query->init(mesh.get(), maxPolygons))) throw std::bad_alloc();
    query_ = std::move(query);
    mesh_ = std::move(mesh);
    isBuilt_ = true;
}

const dtNavMeshQuery* NavSurface::Query() {
    if (!isBuilt_) Rebuild();
    return query_.get();
}

std::optional<Vector3> NavSurface::NearestPoint(Vector3 point, float maxDistance) {
    const auto spot = Locate(Query(), point, maxDistance);
    return spot ? std::optional(spot->point) : std::nullopt;
}

NavPath NavSurface::FindPath(Vector3 from, Vector3 to) {
    const auto* query = Query();
    const auto start = Locate(query, from, agent.height);
    const auto goal = Locate(query, to, agent.height);
    if (!start || !goal) return {};

    const dtQueryFilter everywhere;
    std::array<dtPolyRef, maxPolygons> corridor{};
    int length = 0;
    query->findPath(start->polygon, goal->polygon, &start->point.x, &goal->point.x, &everywhere,
                    corridor.data(), &length, maxPolygons);
    if (length == 0) return {};

    const auto last = corridor[length - 1];
    Vector3 end;
    query->closestPointOnPoly(last, &goal->point.x, &end.x, nullptr);
    NavPath path{last == goal->polygon ? NavPathStatus::Complete : NavPathStatus::Partial,
                 std::vector<Vector3>(length + 1)};
    int corners = 0;
    query->findStraightPath(&start->point.x, &end.x, corridor.data(), length, &path.corners[0].x,
                            nullptr, nullptr, &corners, length + 1);
    path.corners.resize(corners);
    return path;
}

}  // namespace Orvane
