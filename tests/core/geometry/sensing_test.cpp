/*
 * Checks vector helpers, sight and hearing, slopes, camera projection and navigation in scenes of
 * a few solids. Sight combines a level fan of given range and angle with a ray that must reach the
 * target first. The tests build a scene step by step and ask again after each change, so what an
 * expectation means depends on the objects placed above it.
 */
#include "orvane/core/geometry/sensing.h"

#include "orvane/core/geometry/collider_extenders.h"
#include "orvane/core/geometry/coordinate_extender.h"
#include "orvane/engine/navigation/nav_surface.h"

#include "support/near.h"
#include "support/solids.h"

namespace Orvane::Core {
namespace {

using namespace Testing;
using namespace TransformExtender;

TEST(VectorExtender, ClampsWrapsAndFindsTheFirstNearest) {
    // Angles wrap into the range from -180 up to but not including 180 before they are clamped:
    // 190 gives -170 and -200 gives 160.
    EXPECT_EQ(VectorExtender::Clamp({190, -200, 180}, Vector3(-360), Vector3(360)),
              Vector3(-170, 160, -180));
    // The lower bound lies above the upper one here. Each component stops at the first bound it
    // breaks: 0 is below 5 and becomes 5, 9 is above 1 and becomes 1.
    EXPECT_EQ(VectorExtender::ClampVector(Vector2(0, 9), Vector2(5), Vector2(1)), Vector2(5, 1));
    // The last two points are equally near, and the earlier one wins.
    const std::vector<Vector3> points{{3, 0, 0}, {0, 1, 0}, {1, 0, 0}};
    EXPECT_EQ(VectorExtender::FindNearestPoint({}, points), points[1]);
    EXPECT_THROW(VectorExtender::FindNearestPoint({}, {}), ArgumentError);
}

TEST(Sensing, SeesInALevelFanAndHearsWithinBothRadii) {
    const auto& self = ObjectAt({});
    // Height is left out of the angle: measured in space, this target would be about 53 degrees
    // off, beyond the 45 to each side.
    EXPECT_TRUE(IsInView(self, ObjectAt({0, -4, 3}), 10, 90));
    // About 30 degrees to the side, and the next about 60, at the same distance of 5.
    EXPECT_TRUE(IsInView(self, ObjectAt({2.5f, 0, 4.3f}), 10, 90));
    EXPECT_FALSE(IsInView(self, ObjectAt({4.3f, 0, 2.5f}), 10, 90));
    EXPECT_FALSE(IsInView(self, ObjectAt({0, 0, 12}), 10, 90));
    EXPECT_TRUE(IsLeft(self, ObjectAt({-1, 0, 0})));
    EXPECT_FALSE(IsLeft(self, ObjectAt({1, 0, 0})));
    EXPECT_TRUE(IsHeardSound(self, 2, ObjectAt({4.9f, 0, 0}), 3));
    // The radii add up to 5, and a distance of exactly 5 is already too far.
    EXPECT_FALSE(IsHeardSound(self, 2, ObjectAt({5, 0, 0}), 3));
}

TEST(Sensing, AnythingButTheTargetIsABarrier) {
    const auto& eye = ObjectAt({});
    auto& hero = ObjectAt({0, 0, 8}, "Hero");
    hero.sceneObject().SetTag("Player");
    // The hero has no collider yet, so the ray meets nothing, and that counts as blocked.
    EXPECT_TRUE(HasBarrier(eye, hero)) << "nothing is hit";
    hero.sceneObject().AddComponent<CapsuleCollider>();
    EXPECT_TRUE(IsInView(eye, hero, 10, 90, eye, hero));

    auto& wall = BoxAt({0, 0, 4}, Vector3(1));
    EXPECT_FALSE(IsInView(eye, hero, 10, 90, eye, hero));
    wall.sceneObject().SetLayer(Layers::ignoreRaycast);
    EXPECT_FALSE(HasBarrier(eye, hero));

    wall.sceneObject().SetLayer(31);
    wall.sceneObject().SetTag("Player");
    // With the last flag false, a hit on anything with the tag will do; with true, the hit must be
    // the hero.
    EXPECT_FALSE(HasBarrier(eye, hero, "Player", 0, false));
    EXPECT_TRUE(HasBarrier(eye, hero, "Player", 0, true));
    // The mask names layers the ray passes over: with the wall's layer 31 left out, the hero is
    // hit first.
    EXPECT_TRUE(IsSeeTarget(eye, hero, 10, 90, eye, hero, "Player", Layers::MaskOf(31), true));
    EXPECT_TRUE(RaycastHitExtender::IsInLayerMask(wall, Layers::MaskOf(31)));
    EXPECT_TRUE(TriggerColliderExtender::IsTrigger(Layers::MaskOf(31), wall));
    EXPECT_FALSE(TriggerColliderExtender::IsCollider(Layers::MaskOf(8), wall));
}

TEST(Sensing, MeasuresTheSlopeUnderfoot) {
    // Starts as something other than zero, to show that a negative answer clears it.
    Vector3 downhill(1);
    EXPECT_FALSE(IsSlope(ObjectAt({}), Layers::all, 1, downhill));
    EXPECT_EQ(downhill, Vector3());
    auto& floor = Floor();
    EXPECT_FALSE(IsSlope(ObjectAt({3, 0, 7}), Layers::all, 1, downhill));
    EXPECT_EQ(downhill, Vector3());
    floor.transform().SetEulerAngles({30, 0, 0});
    EXPECT_FALSE(IsSlope(ObjectAt({}), Layers::all, 31, downhill));
    EXPECT_TRUE(IsSlope(ObjectAt({}), Layers::all, 29, downhill));
    // Unit length along a 30 degree slope: down by sin 30 = 0.5 and forward by cos 30 = 0.866.
    EXPECT_THAT(downhill, IsNear(Vector3(0, -0.5f, 0.866f)));
}

TEST(Sensing, ATransformCountsAsInViewFurtherLeftThanAPoint) {
    const auto& camera = SceneObject::Create("Camera").AddComponent<Camera>();
    // The visible range runs from 0 to 1, so this is half a view width beyond the left edge.
    auto& mark = ObjectAt(camera.ViewportToWorld({-0.5f, 0.5f, 2}));
    EXPECT_TRUE(IsInCameraView(mark, camera));
    EXPECT_FALSE(IsInCameraView(mark, camera, 1));
    // For a point, 5000 in each component stands for out of view, unless the flag asks for the
    // real position.
    EXPECT_EQ(CoordinateExtender::WorldToScreenPoint(mark.position(), camera), Vector3(5000));
    EXPECT_LT(CoordinateExtender::WorldToScreenPoint(mark.position(), camera, true).x, 0);

    mark.SetPosition(camera.ViewportToWorld({1.5f, 0.5f, 2}));
    // The transform version also switches the object off when out of view, and on again once it is
    // back.
    EXPECT_EQ(WorldToScreenPoint(mark, camera), Vector3());
    EXPECT_FALSE(mark.sceneObject().isActive());
    mark.SetPosition({0, 0, 2});
    EXPECT_THAT(WorldToScreenPoint(mark, camera), IsNear(Vector3(camera.pixelSize() / 2.0f, 2)));
    EXPECT_TRUE(mark.sceneObject().isActive());
}

TEST(VectorExtender, ATargetOutOfReachBecomesTheNearestInReach) {
    Floor();
    BoxAt({0, 2, 0}, {50, 4, 1});
    EXPECT_FALSE(VectorExtender::IsPointOnNavMesh({0, 0, -5}, 1)) << "no mesh yet";
    // Floor and wall must already stand, as the mesh is in use right after this line.
    SceneObject::Create("Ground").AddComponent<NavSurface>();
    EXPECT_TRUE(IsPointOnNavMesh(ObjectAt({0, 0, -5}), 0.3f));

    Vector3 valid;
    EXPECT_TRUE(VectorExtender::IsTargetValidity({0, 0, -5}, {7, 0, -9}, valid));
    EXPECT_EQ(valid, Vector3(7, 0, -9));
    EXPECT_TRUE(VectorExtender::IsTargetValidity({0, 0, -5}, {0, 0, 5}, valid));
    // The goal lies behind the wall, whose near face is at z = -0.5. The nearest reachable point
    // keeps some clearance from it.
    EXPECT_NEAR(valid.z, -1.2, 0.4);
    EXPECT_FALSE(VectorExtender::IsTargetValidity({0, 0, -5}, {99, 0, 0}, valid));
    EXPECT_EQ(valid, Vector3());
}

}  // namespace
}  // namespace Orvane::Core
