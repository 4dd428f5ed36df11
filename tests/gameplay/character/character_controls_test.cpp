/*
 * Drives a character on a floor and its camera by injected touches, keys and drags, and compares
 * positions and angles after a set number of frames. Each test builds its own scene, with a pad
 * that carries the stick or the view control, and touches and keys stay held from frame to frame
 * until released.
 */
#include "orvane/engine/input/input.h"
#include "orvane/gameplay/character/character_move_control.h"
#include "orvane/gameplay/character/character_view_control.h"

#include "support/frames.h"
#include "support/log_capture.h"
#include "support/memory_assets.h"
#include "support/near.h"
#include "support/pointing.h"
#include "support/solids.h"

namespace Orvane::Joystick {
namespace {

using namespace Testing;
namespace Inject = Input::Inject;

/// A hero on a floor, and a pad of 100 pixels around (270, 480) that carries `control`.
struct Arena {
    explicit Arena(const std::string& control) {
        Floor();
        MemoryAssets().Instantiate(
            R"({"name": "Canvas", "rect": {}, "components": {"Canvas": {}, "CanvasRaycaster": {}},
                "children": [{"name": "Pad", "components": {"Image": {}, ")" +
            control + R"(": {}}}]})");
        pad = SceneObject::Find("Pad");
        move.controller = hero.sceneObject().AddComponent<CharacterBody>();
        move.joystick = pad->GetComponent<TouchStick>();
        StepFrames();
    }

    Vector3 WayInASecond() const {
        const auto from = hero.position();
        StepFrames(60);
        return hero.position() - from;
    }

    // Declared before `move`, which is added to this object while the members are initialised in
    // order.
    Transform& hero = ObjectAt({0, 1, 0});
    CharacterMoveControl& move = hero.sceneObject().AddComponent<CharacterMoveControl>();
    Handle<SceneObject> pad;
};

TEST(CharacterMoveControl, WalksAtOneSpeedByStickOrKeys) {
    const Arena arena("TouchStick");
    // A pull of (15, 20) is 25 long, so its direction is (0.6, 0.8); at 5 a second that gives (3,
    // 4), however short the pull. The second touch changes nothing.
    Inject::TouchDown(1, {270 + 15, 480 + 20});
    Inject::TouchDown(2, {240, 480});
    EXPECT_THAT(arena.WayInASecond(), IsNear(Vector3(3, 0, 4)));
    Inject::TouchUp(2, {240, 480});
    Inject::TouchMove(1, {270 + 200, 480});
    // Stick right and key down are added and brought back to length 1: 5 * 0.7071 = 3.5355 on each
    // axis.
    Inject::KeyDown(Key::Down);
    EXPECT_THAT(arena.WayInASecond(), IsNear(Vector3(3.5355f, 0, -3.5355f)));

    Inject::TouchUp(1, {470, 480});
    // The key is still held. Turned by 90 degrees, the hero faces +x, so its way back is -x.
    arena.hero.SetEulerAngles({0, 90, 0});
    EXPECT_THAT(arena.WayInASecond(), IsNear(Vector3(-5, 0, 0)));
}

TEST(CharacterMoveControl, JumpsOnceUntilItLands) {
    const Arena arena("TouchStick");
    Inject::KeyDown(Key::Space);
    StepFrames(7, 0.0625f);
    EXPECT_NEAR(arena.hero.position().y, 1 + 3.5, 1e-3);
    // A jump asked for in mid-air is ignored: the fall goes on, to 1 above the start after two
    // frames and down to it after a third.
    arena.move.StartJump();
    StepFrames(2, 0.0625f);
    EXPECT_NEAR(arena.hero.position().y, 1 + 1, 1e-3);
    EXPECT_TRUE(arena.move.isJumping());
    StepFrames(1, 0.0625f);
    EXPECT_NEAR(arena.hero.position().y, 1, 1e-3);
    EXPECT_FALSE(arena.move.isJumping());
}

TEST(CharacterViewControl, TurnsByTheShareOfTheScreenAndLimitsTheTilt) {
    const Arena arena("CharacterViewControl");
    auto& view = *arena.pad->GetComponent<CharacterViewControl>();
    view.player = arena.hero;
    view.cameraTransform = ObjectAt({});
    Drag({250, 480}, {520, 480});
    EXPECT_NEAR(arena.hero.eulerAngles().y, 7.5, 0.01);

    view.invertXAxis = true;
    view.verticalRotationSpeed = 500;
    // The earlier 270 pixels gave 7.5 degrees, so 108 give 3, taken off now that x is inverted:
    // 4.5. The drag in y is long enough to meet the tilt limit of 80.
    Drag({250, 480}, {358, 900});
    EXPECT_NEAR(arena.hero.eulerAngles().y, 4.5, 0.01);
    EXPECT_NEAR(view.cameraTransform->localEulerAngles().x, 80, 0.01);
}

TEST(CharacterViewControl, LeavesAloneWhatIsGone) {
    const Arena arena("CharacterViewControl");
    auto& view = *arena.pad->GetComponent<CharacterViewControl>();
    view.player = arena.hero;
    view.cameraTransform = ObjectAt({});
    const LogCapture log;
    Destroy(&view.cameraTransform->sceneObject());
    Destroy(arena.move.controller);
    // Lets the destruction take effect before the drag, which must still turn the hero without a
    // camera or a body.
    StepFrames();
    Drag({250, 480}, {520, 480});
    EXPECT_NEAR(arena.hero.eulerAngles().y, 7.5, 0.01);
    EXPECT_THAT(arena.hero.position(), IsNear(Vector3(0, 1, 0)));

    // After this `arena.hero` and `arena.move` refer to destroyed objects, so only the log is
    // checked.
    Destroy(&arena.hero.sceneObject());
    StepFrames();
    Drag({250, 480}, {520, 480});
    EXPECT_THAT(log.errors(), testing::IsEmpty());
}

}  // namespace
}  // namespace Orvane::Joystick
