#pragma once

#include <memory>
#include <vector>

#include "orvane/engine/render/mesh.h"

namespace Orvane::Core {

namespace GeometryUtil {

/// For a line parallel to the plane the result is not finite.
Vector3 GetIntersectWithLineAndPlane(Vector3 point, Vector3 direct, Vector3 planeNormal,
                                     Vector3 planePoint);

/// `count` + 1 points of the quadratic curve from `pos0` to `pos3`, pulled towards `pos1`. A count
/// beyond MathUtil::mostPoints raises an ArgumentError.
std::vector<Vector3> GetBezierPath(Vector3 pos0, Vector3 pos1, Vector3 pos3, int count);

}  // namespace GeometryUtil

namespace MeshUtil {

/// A flat sector of a ring in the x-z plane, from `angleDegree` down to 0, on which a texture lies
/// as on the whole disc. Fewer than one segment, or more than MathUtil::mostPoints, raise an
/// ArgumentError.
std::shared_ptr<Mesh> GenerateCircle(float innerRadius, float radius, float angleDegree,
                                     int segments);

}  // namespace MeshUtil
}  // namespace Orvane::Core
