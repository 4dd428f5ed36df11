#pragma once

#include <string>
#include <vector>

#include "orvane/base/math/vectors.h"
#include "orvane/core/collections/sequences.h"

/// What draws at random is for the main thread only, but for GetGUID.
namespace Orvane::Core::MathUtil {

/// True with that chance out of 100, in steps of 0.1.
bool PercentProbability(float percent);

/// Raises a RangeError when there are none.
auto RandomValueFrom(const std::ranges::random_access_range auto& values) {
    return Sequences::Random(values);
}

/// Anywhere on the straight way, raised by `height`.
Vector3 GetRandomPosBetween2Pos(Vector3 post1, Vector3 post2, float height);
/// At the fraction `process` of the straight way, raised by the same `height` at every fraction.
Vector3 GetPos4Parabolic(Vector3 post1, Vector3 post2, float height, float process);
/// Likewise, but shifted along world x: by `-width` when `isRight`.
Vector3 GetPos4ParabolicHorizontal(Vector3 post1, Vector3 post2, float width, float process,
                                   bool isRight);

/// The most points, or segments, that one of the helpers that make lines and rings makes: far more
/// than a screen shows, and 12 MB of positions, where a slip in a count or a step would take
/// gigabytes.
inline constexpr int mostPoints = 1'000'000;

/// Points in the x-z plane, `interval` degrees apart; angle 0 lies towards -z and 90 towards +x.
/// The end is included when a step lands on it. An interval too small to get anywhere, as 0 is,
/// or that would make more than mostPoints, raises an ArgumentError.
std::vector<Vector3> DrawArc(Vector3 center, double startAngle, double sweepAngle, double radius,
                             double interval);
std::vector<Vector3> DrawCircle(Vector3 center, double radius, double interval);

/// 32 random lower-case hexadecimal digits.
std::string GetGUID();

}  // namespace Orvane::Core::MathUtil
