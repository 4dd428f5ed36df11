#pragma once

#include <memory>
#include <span>

#include "orvane/engine/physics/collider.h"

class dtNavMesh;

namespace Orvane {

/// Who is to walk a navigation mesh.
struct NavAgent {
    /// The mesh keeps this far from walls and edges.
    float radius = 0.5f;
    float height = 2;
    float stepHeight = 0.4f;
    /// In degrees.
    float maxSlope = 45;
    ORVANE_DESCRIBE(NavAgent, (), (radius, height, stepHeight, maxSlope));
};

/// The ground on `solids` that the agent can stand on, exact to about `cellSize`; null when there
/// is none. Raises an ArgumentError for a cell size that does not suit the scene's size, and for an
/// agent that is no finite size, or more than 4096 half cells across or tall, or whose slope is not
/// from 0 to 90 degrees.
std::shared_ptr<dtNavMesh> BakeNavMesh(std::span<const Solid> solids, const NavAgent& agent,
                                       float cellSize);

}  // namespace Orvane
