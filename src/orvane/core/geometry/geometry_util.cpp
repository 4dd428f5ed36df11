/*
 * Computes a line's meeting point with a plane, samples a curve and builds a ring mesh. The
 * functions are independent and keep no state; the last two check their counts before they
 * allocate anything.
 */
#include "orvane/core/geometry/geometry_util.h"

#include "orvane/core/math/math_util.h"

namespace Orvane::Core {

Vector3 GeometryUtil::GetIntersectWithLineAndPlane(Vector3 point, Vector3 direct,
                                                   Vector3 planeNormal, Vector3 planePoint) {
    const auto unit = Math::Normalized(direct);
    // The fraction is the signed distance along the line, so the result may lie behind `point`.
    // From (0, 5, 0) along (0, -2, 0) to the plane y = 0 it is -5 / -1 = 5, giving the origin. The
    // normal need not be of unit length, as its length cancels out.
    return point + unit * (glm::dot(planePoint - point, planeNormal) / glm::dot(unit, planeNormal));
}

std::vector<Vector3> GeometryUtil::GetBezierPath(Vector3 pos0, Vector3 pos1, Vector3 pos3,
                                                 int count) {
    if (count > MathUtil::mostPoints) {
        throw ArgumentError(Format("A curve cannot have {0} points: it has at most {1}", count,
                                   MathUtil::mostPoints));
    }
    std::vector<Vector3> points;
    float t = 0;
    for (int i = 0; i < count; ++i) {
        points.push_back((1 - t) * (1 - t) * pos0 + 2 * t * (1 - t) * pos1 + t * t * pos3);
        t += 1 / static_cast<float>(count);
    }
    // Added exactly, since the summed `t` may drift. A count of 4 samples 0, 0.25, 0.5 and 0.75
    // and then ends here; a count of 0 or less gives this point alone.
    points.push_back(pos3);
    return points;
}

std::shared_ptr<Mesh> MeshUtil::GenerateCircle(float innerRadius, float radius, float angleDegree,
                                               int segments) {
    if (segments < 1 || segments > MathUtil::mostPoints) {
        throw ArgumentError(Format("A ring cannot have {0} segments", segments));
    }
    std::vector<Vector3> positions;
    std::vector<Vector2> uv;
    std::vector<int> triangles;
    // One pair more than there are segments, each with its outer point at an even index and its
    // inner one right after it. The triangles below depend on that order.
    for (int pair = 0; pair <= segments; ++pair) {
        const float share = static_cast<float>(segments - pair) / static_cast<float>(segments);
        const float angle = glm::radians(angleDegree) * share;
        for (const float distance : {radius, innerRadius}) {
            const auto point = Vector2(std::cos(angle), std::sin(angle)) * distance;
            positions.emplace_back(point.x, 0, point.y);
            // Both points are divided by the outer radius, which maps -radius to 0 and +radius to
            // 1.
            uv.push_back(point / radius * 0.5f + 0.5f);
        }
    }
    for (int outer = 0; outer < 2 * segments; outer += 2) {
        // Corners 0 and 1 are this pair and 2 and 3 the next. Both triangles wind the same way, so
        // the sector faces one side; a negative angle turns it over.
        for (const int offset : {0, 3, 1, 2, 3, 0}) triangles.push_back(outer + offset);
    }
    return std::make_shared<Mesh>(positions, triangles, uv);
}

}  // namespace Orvane::Core
