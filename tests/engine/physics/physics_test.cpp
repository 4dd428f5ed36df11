/*
 * Builds small scenes of colliders and checks three users of them: rays, walking bodies and
 * navigation surfaces. Most expected numbers are plain geometry of the boxes and of default
 * shapes, so a change to a size or position in a scene changes them too. Colliders are moved,
 * resized and removed between queries, to show that answers follow the present scene.
 */
#include "orvane/engine/physics/physics.h"

#include "orvane/engine/navigation/nav_surface.h"
#include "orvane/engine/physics/character_body.h"

#include "support/frames.h"
#include "support/near.h"
#include "support/solids.h"

namespace Orvane {
namespace {

using namespace Testing;

constexpr float endless = std::numeric_limits<float>::infinity();

CharacterBody& BodyAt(Vector3 position) {
    return ObjectAt(position).sceneObject().AddComponent<CharacterBody>();
}

// Each round lets a frame pass and then walks the body once. A velocity of zero still matters,
// because the body falls, or comes to rest, through these calls.
void Walk(CharacterBody& body, Vector3 velocity, int frames) {
    for (int frame = 0; frame < frames; ++frame) {
        StepFrames();
        body.Walk(velocity);
    }
}

TEST(Raycast, HitsEachShapeOnItsSurfaceButNotFromInside) {
    BoxAt({0, 0, 10}, {2, 2, 4});
    auto& ball = ObjectAt({10, 0, 0});
    ball.sceneObject().AddComponent<SphereCollider>();
    ball.SetLocalScale({1, 4, 1});
    ObjectAt({0, 10, 0}).sceneObject().AddComponent<CapsuleCollider>();

    // The box is 4 deep around z 10, so its face is at 8. The ball's radius follows its largest
    // scale, 0.5 * 4 = 2, which also gives 8. The capsule reaches 1 below its centre, which gives
    // 9.
    for (const auto& [way, distance] :
         {std::pair(Math::forward, 8.0f), {Math::right, 8.0f}, {Math::up, 9.0f}}) {
        // The direction is three times too long on purpose: the distance must come back in world
        // units, not in lengths of the direction.
        const auto hit = Physics::Raycast({}, way * 3.0f, endless);
        ASSERT_TRUE(hit);
        EXPECT_NEAR(hit->distance, distance, 1e-3);
        EXPECT_THAT(hit->point, IsNear(way * distance));
        EXPECT_THAT(hit->normal, IsNear(-way));
        EXPECT_FALSE(Physics::Raycast({}, way, distance - 0.1f));
        // This origin is inside the shape, 0.3 short of its centre and a little off the axis, and
        // neither way out counts as a hit.
        EXPECT_FALSE(Physics::Raycast(way * 9.7f + 0.1f, way, 100));
        EXPECT_FALSE(Physics::Raycast(way * 9.7f + 0.1f, -way, 100));
    }
}

TEST(Raycast, GivesTrueNormalsAllOverALargeFloor) {
    BoxAt({0, -0.5f, 0}, {200, 1, 200});
    for (int at = -90; at < 90; ++at) {
        const Vector3 origin(at * 1.01, 1.5, at * at % 83);
        // The slanted ray drifts only 0.75 in x and 0.45 in z on its way down from 1.5, so even
        // the outermost origins, near x -91, still hit the floor, which ends at 100.
        for (const auto& way : {-Math::up, Vector3(0.5f, -1, 0.3f)}) {
            const auto hit = Physics::Raycast(origin, way, 1000);
            ASSERT_TRUE(hit) << at;
            ASSERT_NEAR(hit->point.y, 0, 0.01) << at;
            ASSERT_THAT(hit->normal, IsNear(Math::up)) << at;
        }
    }
}

TEST(Raycast, SeesTheSceneAsItIsNow) {
    auto& near = BoxAt({0, 0, 5}, Vector3(1));
    auto& far = BoxAt({0, 0, 9}, Vector3(1));
    // Gives the nearest collider, or null on a miss, which is what the empty RaycastHit holds.
    const auto first = [](LayerMask layers = Physics::defaultLayers) {
        return Physics::Raycast({}, Math::forward, 100, layers)
            .value_or(RaycastHit())
            .collider.get();
    };
    EXPECT_EQ(first(), &near);
    near.sceneObject().SetLayer(31);
    EXPECT_EQ(first(~Layers::MaskOf(31)), &far);

    auto& cart = ObjectAt({});
    near.transform().SetParent(&cart);
    // Moving only the parent must carry the collider out of the ray's way.
    cart.SetPosition({3, 0, 0});
    EXPECT_EQ(first(), &far);
    // At x 3 a width of 8 spans -1 to 7, back across the ray. The field is written directly, so
    // OnFieldsWritten has to tell the collider of it.
    near.size.x = 8;
    near.OnFieldsWritten();
    EXPECT_EQ(first(), &near);
    near.SetEnabled(false);
    EXPECT_EQ(first(), &far);
    Destroy(far.sceneObject());
    StepFrames();
    EXPECT_EQ(first(), nullptr);
}

TEST(CharacterBody, FallsStandsAndSlidesAlongAThinWall) {
    Floor();
    BoxAt({0, 2, 5}, {40, 4, 0.02f});
    auto& body = BodyAt({0, 6, 0});
    Walk(body, {}, 30);
    // 30 frames are half a second, and 9.81 * 0.5 * 0.5 / 2 is 9.81 / 8.
    EXPECT_NEAR(body.transform().position().y, 6 - 9.81 / 8, 0.05);
    EXPECT_FALSE(body.isGrounded());
    Walk(body, {}, 60);
    EXPECT_THAT(body.transform().position(), IsNear(Vector3(0, 1, 0)));
    EXPECT_TRUE(body.isGrounded());

    // One move of 50 against a wall 0.02 thick must not pass through it. The part along the wall,
    // 3 in x, is kept, and the body stops its radius of 0.5 short of the face at z 4.99.
    body.Move({3, 0, 50});
    EXPECT_LT(glm::distance(body.transform().position(), {3, 1, 4.49f}), 0.02f);
    EXPECT_THROW(body.Move({endless, 0, 0}), ArgumentError);
}

TEST(CharacterBody, ClimbsAndRestsOnGentleSlopesOnly) {
    Floor();
    // The ramps are tilted by 30 and 60 degrees. The body on the steep one must stay at floor
    // height, though it is pushed just as long.
    BoxAt({-5, 0, 5}, {4, 0.2f, 30}, {-30, 0, 0});
    BoxAt({5, 0, 5}, {4, 0.2f, 30}, {-60, 0, 0});
    auto& gentle = BodyAt({-5, 1, 0});
    auto& steep = BodyAt({5, 1, 0});
    Walk(gentle, {0, 0, 5}, 120);
    Walk(steep, {0, 0, 5}, 120);
    EXPECT_NEAR(steep.transform().position().y, 1, 0.01);

    const auto reached = gentle.transform().position();
    EXPECT_GT(reached.y, 3);
    // With no velocity the body must stay where it got to on the slope and not creep down.
    Walk(gentle, {}, 60);
    EXPECT_THAT(gentle.transform().position(), IsNear(reached));
}

TEST(NavSurface, LeadsAroundWallsAndAsNearAsItCanGet) {
    Floor();
    BoxAt({0, 3, 0}, {10, 6, 6});
    BodyAt({0, 1, -10});
    auto& surface = SceneObject::Create("Ground").AddComponent<NavSurface>();
    // A body stands on this very spot, and must not cut a hole in the surface as a solid box does.
    EXPECT_TRUE(surface.NearestPoint({0, 0, -10}, 0.3f));
    EXPECT_FALSE(surface.NearestPoint({0, 0, 0}, 2)) << "inside the block";

    const auto around = surface.FindPath({1, 0, -10}, {1, 0, 10});
    EXPECT_EQ(around.status, NavPathStatus::Complete);
    ASSERT_GE(around.corners.size(), 4u);
    // The block ends at x 5 on either side, so the first turn has to lie beyond that.
    EXPECT_GT(std::abs(around.corners[1].x), 5);
    EXPECT_NEAR(around.corners.back().z, 10, 0.01);
    EXPECT_EQ(surface.FindPath({1, 0, -10}, {90, 0, 0}).status, NavPathStatus::Invalid);

    // Now the block reaches across the whole floor. The surface takes it in with Rebuild, and the
    // path ends on the near side, a little short of the face at z -3.
    BoxAt({0, 3, 0}, {50, 6, 6});
    surface.Rebuild();
    const auto blocked = surface.FindPath({1, 0, -10}, {1, 0, 10});
    ASSERT_EQ(blocked.status, NavPathStatus::Partial);
    EXPECT_NEAR(blocked.corners.back().z, -3.7, 0.4);

    surface.cellSize = 0;
    EXPECT_THROW(surface.Rebuild(), ArgumentError);
}

TEST(NavSurface, RefusesAnAgentWhoseSizeCountsNoWholeNumberOfCells) {
    Floor();
    auto& surface = SceneObject::Create("Ground").AddComponent<NavSurface>();
    const std::pair<float NavAgent::*, float> agents[] = {
        {&NavAgent::height, NAN},          {&NavAgent::height, 1e30f}, {&NavAgent::radius, 1e12f},
        {&NavAgent::stepHeight, -endless}, {&NavAgent::maxSlope, NAN},
    };
    for (const auto& [size, number] : agents) {
        // Starts again from a default agent, so that just one field is wrong in each round.
        surface.agent = {};
        surface.agent.*size = number;
        EXPECT_THROW(surface.Rebuild(), ArgumentError) << number;
    }
    surface.agent = {};
    surface.Rebuild();
    EXPECT_TRUE(surface.NearestPoint({0, 0, 0}, 0.3f));
}

TEST(Raycast, FindsTheNearHitExactlyWhateverLiesFarAway) {
    Floor();
    // Squaring 3e19 gives 9e38, more than a float holds, so a far collider could spoil sums that
    // the near floor is part of.
    for (const Vector3& away : {Vector3(3e19f, 0, 0), Vector3(0, -1e30f, 0), Vector3(0, 5000, 0)}) {
        ObjectAt(away).sceneObject().AddComponent<SphereCollider>();
    }
    // Distances are along the ray: {3, -4, 0} has length 5 and falls 0.8 per unit, so a drop of 1
    // takes 1.25. Straight up, the ball around 5000 begins at 4999.5, which is 4998.5 from y 1.
    const std::pair<Vector3, float> rays[] = {
        {{0, -1, 0}, 1}, {{3, -4, 0}, 1.25f}, {{-1, -1, 1}, std::sqrt(3.0f)}, {{0, 1, 0}, 4998.5f}};
    for (const auto& [direction, distance] : rays) {
        const auto hit = Physics::Raycast({0, 1, 0}, direction, endless);
        ASSERT_TRUE(hit) << direction.y;
        EXPECT_NEAR(hit->distance, distance, 1e-3) << direction.y;
        EXPECT_NEAR(hit->point.y, 1 + Math::Normalized(direction).y * distance, 1e-3);
    }
    // An origin that is not finite is a miss and no error.
    for (const Vector3& nowhere : {Vector3(NAN, 1, 0), Vector3(-endless, 1, 0)}) {
        EXPECT_FALSE(Physics::Raycast(nowhere, {1, 0, 0}, endless));
    }
}

}  // namespace
}  // namespace Orvane
