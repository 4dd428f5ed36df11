#pragma once

#include <optional>
#include <vector>

#include "orvane/engine/navigation/nav_baking.h"

class dtNavMeshQuery;

namespace Orvane {

enum class NavPathStatus {
    Complete,
    /// Ends as near to the goal as one can get.
    Partial,
    /// The start or the goal is not near the mesh.
    Invalid,
};

struct NavPath {
    NavPathStatus status = NavPathStatus::Invalid;
    /// With both ends.
    std::vector<Vector3> corners;
};

/// The scene's navigation mesh, built from its colliders when first asked. Characters leave no hole
/// in it, and it does not follow what moves later. Main thread only.
class NavSurface : public Component {
public:
    /// Of those that are enabled, the one that became so last; else null.
    static NavSurface* current();

    /// From the colliders as they are now.
    void Rebuild();

    std::optional<Vector3> NearestPoint(Vector3 point, float maxDistance);
    /// Each end is first brought onto the mesh, from no further than the agent is tall.
    NavPath FindPath(Vector3 from, Vector3 to);

    NavAgent agent;
    /// Above 0.
    float cellSize = 0.2f;
    LayerMask layers = Layers::all;

    void CheckFields() const override;

protected:
    void OnEnabled() override;
    void OnDisabled() override;

private:
    /// Null when there is no ground.
    const dtNavMeshQuery* Query();

    bool isBuilt_ = false;
    std::shared_ptr<dtNavMesh> mesh_;
    std::shared_ptr<dtNavMeshQuery> query_;

    ORVANE_DESCRIBE(NavSurface, (Component), (agent, cellSize, layers));
};

}  // namespace Orvane
