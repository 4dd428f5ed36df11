#pragma once

#include <span>
#include <string>

#include "orvane/base/math/vectors.h"
#include "orvane/base/text/format.h"

namespace Orvane {
class Camera;
}

namespace Orvane::Core::VectorExtender {

/// Component by component. Where the bounds cross, `from` is tested first.
template <glm::length_t N>
glm::vec<N, float> ClampVector(glm::vec<N, float> v, glm::vec<N, float> from,
                               glm::vec<N, float> to) {
    return glm::mix(glm::min(v, to), from, glm::lessThan(v, from));
}

/// For angles: as ClampVector, then wrapped to run from -180 up to 180.
Vector3 Clamp(Vector3 v, Vector3 from, Vector3 to);

inline Vector2 ToVector2(Vector3 v) {
    return {v.x, v.y};
}
inline Vector2 IgnoreYAxis(Vector3 v) {
    return {v.x, v.z};
}
inline Vector3 GetCenterPos(Vector3 start, Vector3 end) {
    return start + (end - start) * 0.5f;
}
inline float Distance(Vector3 v1, Vector3 target) {
    return glm::distance(v1, target);
}

/// The first of equally near ones. Raises an ArgumentError when there are no points.
Vector3 FindNearestPoint(Vector3 self, std::span<const Vector3> points);

/// Seen from above, for one who stands at `originPoint` and looks along `direction`.
bool IsLeft(Vector3 direction, Vector3 originPoint, Vector3 point);

bool IsInCameraView(Vector3 pos, const Camera& camera);

/// The mesh lies up to a cell above the colliders, so `offset` should allow for that.
bool IsPointOnNavMesh(Vector3 point, float offset);
/// Gives `target` when it can be reached, and else the nearest point that can. False, with zero,
/// when either end is off the navigation mesh.
bool IsTargetValidity(Vector3 selfPos, Vector3 target, Vector3& validTarget);

/// The components between separators, as StringExtender::ToVector reads them back.
template <glm::length_t N>
std::string ToDataString(glm::vec<N, float> vector, char separator) {
    auto text = ToText(vector[0]);
    for (glm::length_t at = 1; at < N; ++at) text += separator + ToText(vector[at]);
    return text;
}

}  // namespace Orvane::Core::VectorExtender
