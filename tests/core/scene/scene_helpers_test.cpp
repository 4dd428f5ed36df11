/*
 * Checks helpers that destroy, arrange and turn scene objects, mostly by stepping frames and
 * looking at the transforms afterwards. Several effects come later than the call: queued objects
 * go step by step, cleared children at the next frame, and a turn with a callback runs over
 * several frames. The order of calls and steps is therefore part of what is tested.
 */
#include <gmock/gmock.h>

#include "orvane/core/scene/scene_object_manager.h"
#include "orvane/core/scene/transform_extender.h"
#include "orvane/core/scene/turning.h"

#include "support/frames.h"
#include "support/near.h"

namespace Orvane::Core {
namespace {

using namespace Testing;
using namespace TransformExtender;

TEST(SceneObjectManager, DestroysOnePerStepInOrderAndSkipsTheDead) {
    const auto manager = SceneObjectKit::SceneObjectManager::Instance();
    std::vector<Handle<SceneObject>> objects;
    for (int i = 0; i < 4; ++i)
        manager->DestroyByQueue(objects.emplace_back(SceneObject::Create("Junk")));
    manager->DestroyNow(objects[2]);

    std::string alive;
    while (manager->isRun()) {
        StepFrames();
        for (const auto& object : objects) alive += object ? 'o' : '.';
        // Each group shows the four handles after one step, a dot for a dead object. The first
        // step leaves only the last object, the third takes it, and the manager still counts as
        // running for one step more.
        alive += ' ';
    }
    EXPECT_EQ(alive, "...o ...o .... .... ");
}

TEST(TransformExtender, ReachesTheRightPartOfTheHierarchy) {
    auto& root = SceneObject::Create("Root").transform();
    root.SetLocalScale(Vector3(2));
    root.SetPosition({2, 0, 0});
    auto& child = FindOrNew(root, "Child");
    auto& grandchild = AddEmptyChild(child, "Grandchild");
    EXPECT_EQ(&FindOrNew(root, "Child/Grandchild"), &grandchild);
    EXPECT_EQ(child.position(), Vector3(0));
    SceneObjectExtender::SetParentZero(child, root);
    // The matrix keeps its position, rotation and scale in rows while glm indexes columns, hence
    // the transpose. Row 2 is the scale, which the child takes over from the root.
    EXPECT_EQ(glm::transpose(ToMatrix4x4(child))[2], Vector4(2, 2, 2, 0));

    // The setters differ in reach: this one switches the child off but not the grandchild, the
    // layer gets down to the grandchild, and the tag leaves the child's empty.
    SetActive(root, false);
    SetLayer(root, 31, true);
    ComponentExtender::SetTag(root, "Enemy", true);
    EXPECT_FALSE(child.sceneObject().isActive());
    EXPECT_TRUE(grandchild.sceneObject().isActive());
    EXPECT_TRUE(SceneObjectExtender::IsInLayerMask(grandchild, 1u << 31));
    EXPECT_EQ(child.sceneObject().tag(), "");

    ClearChild(&root);
    // The child is still counted until the frame ends.
    EXPECT_EQ(root.childCount(), 1);
    StepFrames();
    EXPECT_EQ(root.childCount(), 0);
}

TEST(TransformExtender, TurnsByStepsTowardWhereTheTargetWas) {
    auto& self = SceneObject::Create("Self").transform();
    auto& target = SceneObject::Create("Target").transform();
    target.SetPosition({5, 9, 0});
    EXPECT_FALSE(Rotate2Target(self, target, 10, 5, RotationDir::Hor));
    EXPECT_THAT(self.eulerAngles(), IsNear(Vector3(0, 10, 0)));

    int arrival = 0;
    // From 10 degrees the turn goes 40, 70, 90 and arrives in frame 3. The target moves right
    // after the call, yet self ends facing its old place.
    Rotate2Target(self, target, 30, 1, RotationDir::Hor, [&] { arrival = Clock::frame(); });
    target.SetPosition({-5, 0, 0});
    StepFrames(5);
    EXPECT_EQ(arrival, 3);
    EXPECT_THAT(self.forward(), IsNear(Math::right));
}

TEST(TransformExtender, TurnsABodyPartNoFurtherThanTheTarget) {
    auto& body = SceneObject::Create("Body").transform();
    auto& head = AddEmptyChild(body, "Head");
    auto& target = SceneObject::Create("Target").transform();
    for (const auto& place : {Vector3(0, 0, 3), Vector3(-3, 0, 3), Vector3(0, 3, 3)}) {
        SetPosZero(head);
        target.SetPosition(place);
        // The steps allow 100 degrees while the targets lie 0 or 45 degrees off, so a turn that
        // did not stop at the target would overshoot.
        RotateBodyPart2Target(body, head, target, 100, 1);
        EXPECT_THAT(head.forward(), IsNear(glm::normalize(place)));
    }
}

}  // namespace
}  // namespace Orvane::Core
