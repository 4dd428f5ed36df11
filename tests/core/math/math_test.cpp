/*
 * Pins the results of number, chance, point and mesh helpers at inputs whose answers can be worked
 * out by hand. The tests share no objects, and the tween test alone steps frames. Beside the plain
 * results stand the limits: counts and intervals that would give no points, or far too many, must
 * raise an error.
 */
#include <limits>

#include "orvane/core/geometry/geometry_util.h"
#include "orvane/core/math/float_extender.h"
#include "orvane/core/math/int_extender.h"
#include "orvane/core/math/math_util.h"

#include "support/expect_error.h"
#include "support/frames.h"
#include "support/near.h"

namespace Orvane::Core {
namespace {

using namespace testing;
using namespace Testing;

TEST(Numbers, AsText) {
    EXPECT_EQ(IntExtender::SpiteDot(INT_MIN), "-2,147,483,648");
    EXPECT_EQ(IntExtender::ToBinaryString(-1, 16), "ffffffff");
    EXPECT_THROW(IntExtender::ToBinaryString(1, 3), ArgumentError);
    EXPECT_EQ(IntExtender::ToBinaryLong(5), 101);
    // 1 << 19 has twenty binary digits; read as a decimal that is 10^19, past the 64-bit maximum
    // of about 9.2 * 10^18, so the answer is 0.
    EXPECT_EQ(IntExtender::ToBinaryLong(1 << 19), 0);
    EXPECT_EQ(IntExtender::Clamp(11, 10, 0), 10);
    EXPECT_EQ(FloatExtender::ToString(0.125, 2), "0.12");
    EXPECT_THROW(FloatExtender::Round(1, 16), RangeError);
}

TEST(Numbers, TweenToRunsForItsDuration) {
    const auto tween = FloatExtender::TweenTo(0, 1, 1, Ease::Linear);
    // Three frames reach 0.75 s of the 1 s and two more 1.25 s, so nothing hangs on a sum of
    // exactly 1.
    StepFrames(3, 0.25f);
    EXPECT_TRUE(tween.isPlaying());
    StepFrames(2, 0.25f);
    EXPECT_FALSE(tween.isPlaying());
}

TEST(MathUtil, Chances) {
    Random::Seed(1);
    // 25% of 10,000 draws is 2,500 with a standard deviation of about 43, so 200 leaves ample
    // room; 0% and 100% must be exact.
    for (const auto& [percent, margin] : {std::pair(0.f, 0), {25.f, 200}, {100.f, 0}}) {
        int hits = 0;
        for (int i = 0; i < 10'000; ++i) hits += MathUtil::PercentProbability(percent);
        EXPECT_NEAR(hits, percent * 100, margin);
    }
    EXPECT_THAT(MathUtil::GetGUID(), AllOf(MatchesRegex("[0-9a-f]{32}"), Ne(MathUtil::GetGUID())));
}

TEST(MathUtil, PointsOnWaysAndArcs) {
    using namespace MathUtil;
    EXPECT_THAT(GetPos4Parabolic({}, {10, 0, 0}, 2, 0.5f), IsNear(Vector3(5, 2, 0)));
    EXPECT_THAT(GetPos4ParabolicHorizontal({}, {0, 0, 10}, 1, 0.5f, true),
                IsNear(Vector3(-1, 0, 5)));
    EXPECT_THAT(DrawArc({0, 3, 0}, 0, 90, 1, 90),
                ElementsAre(IsNear(Vector3(0, 3, -1)), IsNear(Vector3(1, 3, 0))));
    EXPECT_THAT(DrawCircle({}, 1, 90), SizeIs(5));
    // The last two would make 360 billion points.
    for (const double interval : {0.0, -1.0, 1e-30, std::nan(""), 1e-9})
        EXPECT_THROW(DrawCircle({}, 1, interval), ArgumentError);
    EXPECT_ERROR(DrawArc({}, 0, 3.6e11, 1, 1), ArgumentError, "more than 1000000 points");
}

TEST(Geometry, PlanesCurvesAndRings) {
    using namespace GeometryUtil;
    // The plane lies at height 1, so the line falls by 2 and goes 2 along x; the 9s do not matter.
    EXPECT_THAT(GetIntersectWithLineAndPlane({0, 3, 0}, {1, -1, 0}, Math::up, {9, 1, 9}),
                IsNear(Vector3(2, 1, 0)));
    EXPECT_THAT(GetBezierPath({}, {0, 4, 0}, {4, 0, 0}, 2),
                ElementsAre(Vector3(), Vector3(1, 2, 0), Vector3(4, 0, 0)));

    // Two segments need three pairs of an outer and an inner vertex. Vertex 5 is the inner one at
    // 90 degrees, (0.5, 0, 0), so its u is 0.5 + 0.5 * 0.5 = 0.75.
    const auto ring = MeshUtil::GenerateCircle(0.5f, 1, 90, 2);
    ASSERT_EQ(ring->vertices().size(), 6u);
    EXPECT_THAT(ring->vertices()[0].position, IsNear(Vector3(0, 0, 1)));
    EXPECT_THAT(ring->vertices()[5].uv, IsNear(Vector2(0.75f, 0.5f)));
    EXPECT_THAT(ring->triangles(), ElementsAre(0, 3, 1, 2, 3, 0, 2, 5, 3, 4, 5, 2));
    EXPECT_THROW(MeshUtil::GenerateCircle(0, 1, 90, 0), ArgumentError);
    const int most = std::numeric_limits<int>::max();
    EXPECT_ERROR(MeshUtil::GenerateCircle(0, 1, 90, most), ArgumentError, "2147483647 segments");
    EXPECT_ERROR(GetBezierPath({}, {0, 4, 0}, {4, 0, 0}, most), ArgumentError, "2147483647 points");
}

}  // namespace
}  // namespace Orvane::Core
