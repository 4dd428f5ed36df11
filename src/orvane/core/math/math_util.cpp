/*
 * Finds points on lines and arcs, and answers chances. The line helpers start from the same
 * straight interpolation and then add a fixed shift along a world axis. A circle is an arc of 360
 * degrees, so the checks on an arc's step hold for it too.
 */
#include "orvane/core/math/math_util.h"

#include "orvane/base/crypto/encoding.h"
#include "orvane/base/crypto/random_bytes.h"

namespace Orvane::Core::MathUtil {
namespace {

Vector3 Along(Vector3 from, Vector3 to, float fraction) {
    // From x = 0 to x = 10, a fraction of 0.3 gives x = 3. Nothing limits the fraction, so 1.2
    // goes past `to`.
    return from + Math::Normalized(to - from) * (glm::distance(from, to) * fraction);
}

}  // namespace

bool PercentProbability(float percent) {
    // The draw is one of 0 to 999, so 12.5 percent succeeds on 0 to 124, which is 125 of 1000.
    return static_cast<float>(Random::Int(0, 1000)) < percent * 10;
}

Vector3 GetRandomPosBetween2Pos(Vector3 post1, Vector3 post2, float height) {
    return GetPos4Parabolic(post1, post2, height, Random::Float());
}

Vector3 GetPos4Parabolic(Vector3 post1, Vector3 post2, float height, float process) {
    return Along(post1, post2, process) + Math::up * height;
}

Vector3 GetPos4ParabolicHorizontal(Vector3 post1, Vector3 post2, float width, float process,
                                   bool isRight) {
    return Along(post1, post2, process) + Math::right * (isRight ? -width : width);
}

std::vector<Vector3> DrawArc(Vector3 center, double startAngle, double sweepAngle, double radius,
                             double interval) {
    const double endAngle = startAngle + sweepAngle;
    // A tiny step can be lost in rounding beside a large angle, and the loop would never end. The
    // negated form also refuses NaN.
    if (!(startAngle + interval > startAngle && endAngle + interval > endAngle)) {
        throw ArgumentError(Format("An arc cannot be walked in steps of {0} degrees", interval));
    }
    if (sweepAngle / interval >= mostPoints) {
        throw ArgumentError(Format("An arc of {0} degrees in steps of {1} is more than {2} points",
                                   sweepAngle, interval, mostPoints));
    }
    std::vector<Vector3> points;
    // A sweep of 360 in steps of 90 gives five points, the last at the place of the first; a
    // negative sweep gives none.
    for (double angle = startAngle; angle <= endAngle;) {
        // Angle 0 becomes -90, with cosine 0 and sine -1, and so points towards -z.
        const double radians = glm::radians(angle - 90);
        points.emplace_back(center.x + std::cos(radians) * radius, center.y,
                            center.z + std::sin(radians) * radius);
        angle += interval;
    }
    return points;
}

std::vector<Vector3> DrawCircle(Vector3 center, double radius, double interval) {
    return DrawArc(center, 0, 360, radius, interval);
}

std::string GetGUID() {
    return Hex::Encode(RandomBytes(16));
}

}  // namespace Orvane::Core::MathUtil
