#pragma once

#include "orvane/core/geometry/vector_extender.h"
#include "orvane/engine/render/camera.h"

/// Between screen, viewport and world. Flat points are taken at depth 0, where a perspective
/// camera's whole view is one point. Main thread only.
namespace Orvane::Core::CoordinateExtender {

inline constexpr Vector3 farOffScreen{5000, 5000, 5000};

/// `farOffScreen` for a point out of view, unless `isReal`.
inline Vector3 WorldToScreenPoint(Vector3 worldPoint, const Camera& camera, bool isReal = false) {
    const bool isShown = isReal || VectorExtender::IsInCameraView(worldPoint, camera);
    return isShown ? camera.WorldToScreen(worldPoint) : farOffScreen;
}
inline Vector3 WorldToViewportPoint(Vector3 worldPoint, const Camera& camera) {
    return camera.WorldToViewport(worldPoint);
}
inline Vector3 ScreenToWorldPoint(Vector2 screenPoint, const Camera& camera) {
    return camera.ScreenToWorld({screenPoint, 0});
}
inline Vector3 ScreenToViewportPoint(Vector2 screenPoint, const Camera& camera) {
    return camera.ScreenToViewport({screenPoint, 0});
}
inline Vector3 ViewportToWorldPoint(Vector2 viewportPoint, const Camera& camera) {
    return camera.ViewportToWorld({viewportPoint, 0});
}
inline Vector3 ViewportToScreenPoint(Vector2 viewportPoint, const Camera& camera) {
    return camera.ViewportToScreen({viewportPoint, 0});
}

}  // namespace Orvane::Core::CoordinateExtender
