/*
 * Clamps angles, compares points and asks the camera and the current navigation surface about
 * positions. The two navigation queries look the surface up on each call and answer false when
 * there is none.
 */
#include "orvane/core/geometry/vector_extender.h"

#include <algorithm>

#include "orvane/engine/navigation/nav_surface.h"
#include "orvane/engine/render/camera.h"

namespace Orvane::Core::VectorExtender {

Vector3 Clamp(Vector3 v, Vector3 from, Vector3 to) {
    // Shifting by 180 before the remainder moves the seam to the ends of the range: 190 becomes
    // 370, then 10, then -170, and 180 itself becomes -180. The outer clamp holds back rounding in
    // the remainder.
    return glm::clamp(glm::mod(ClampVector(v, from, to) + 180.0f, 360.0f), 0.0f, 360.0f) - 180.0f;
}

Vector3 FindNearestPoint(Vector3 self, std::span<const Vector3> points) {
    if (points.empty()) throw ArgumentError("There is no nearest of no points");
    return std::ranges::min(points, {}, [&](Vector3 point) { return Distance(self, point); });
}

bool IsLeft(Vector3 direction, Vector3 originPoint, Vector3 point) {
    // Looking along +z, a point at x = -1 gives -1 and is on the left. One straight ahead gives 0
    // and is not.
    return glm::cross(direction, point - originPoint).y < 0;
}

bool IsInCameraView(Vector3 pos, const Camera& camera) {
    const auto seen = camera.WorldToViewport(pos);
    return seen.x >= 0 && seen.x <= 1 && seen.y >= 0 && seen.y <= 1 && seen.z > 0;
}

bool IsPointOnNavMesh(Vector3 point, float offset) {
    auto* surface = NavSurface::current();
    return surface && surface->NearestPoint(point, offset);
}

bool IsTargetValidity(Vector3 selfPos, Vector3 target, Vector3& validTarget) {
    auto* surface = NavSurface::current();
    const auto path = surface ? surface->FindPath(selfPos, target) : NavPath();
    if (path.corners.empty()) {
        validTarget = {};
        return false;
    }
    // An incomplete path ends at its last corner and still returns true, so a caller who needs
    // full reach must compare `validTarget` with `target`.
    validTarget = path.status == NavPathStatus::Complete ? target : path.corners.back();
    return true;
}

}  // namespace Orvane::Core::VectorExtender
