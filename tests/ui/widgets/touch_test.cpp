/*
 * Plays touches against the touch helpers, the scroll pad, both pinch widgets, the joystick and
 * the model turner. Most fixtures and tests append each callback to a string called heard, so one
 * comparison checks the values, the order and the absence of further calls. The expected numbers
 * depend on the helpers in stage.h stepping one frame per touch, so an added step changes times
 * and glides.
 */
#include "orvane/engine/host/application.h"
#include "orvane/ui/touch/model_ui_interact.h"
#include "orvane/ui/touch/ov_ctrl.h"
#include "orvane/ui/touch/ov_drag.h"
#include "orvane/ui/touch/touch_scale.h"
#include "orvane/ui/touch/touch_util.h"
#include "orvane/ui/touch/ui_scroll.h"

#include "stage.h"

namespace Orvane::UIKit {
namespace {

using namespace Testing;
using testing::ElementsAre;
using testing::HasSubstr;

TEST(TouchUtil, ReportsTheBackKeyOnlyWhenEnabledAndRemembersTheLastTouch) {
    Show("");
    Input::Inject::KeyDown(Key::Back);
    Press({50, 0});
    // No frame passes between the three questions about the key, so only the switch can change the
    // answer: off at first, on after Reset, off again.
    EXPECT_FALSE(TouchUtil::IsKeyDownEscape());
    TouchUtil::Reset();
    EXPECT_TRUE(TouchUtil::IsKeyDownEscape());
    TouchUtil::EnableEscape(false);
    EXPECT_FALSE(TouchUtil::IsKeyDownEscape());

    Vector2 local, screen;
    const auto isIn = [&](TouchArea area) {
        return TouchUtil::IsTouchOnScreen(local, screen, area, At("."));
    };
    EXPECT_TRUE(TouchUtil::IsTouchOnScreen());
    EXPECT_FALSE(isIn(TouchArea::FullScreen)) << "it has not moved";
    MoveTo({60, 0});
    EXPECT_FALSE(isIn(TouchArea::Left));
    EXPECT_TRUE(isIn(TouchArea::Right));
    EXPECT_THAT(local, IsNear(Vector2(60, 0)));

    Lift({60, 0});
    // The finger left at x = 330. That is outside the left half, 0 to 270, and inside the right
    // half, which starts at 270 and is 270 wide.
    EXPECT_TRUE(TouchUtil::IsFingerLeavingArea({0, 0, 270, 960}));
    EXPECT_FALSE(TouchUtil::IsFingerLeavingArea({270, 0, 270, 960}));
    // The touch is over by now, yet it is still reported until ResetTouch forgets it.
    StepFrames();
    EXPECT_TRUE(TouchUtil::IsTouchOnScreen());
    TouchUtil::ResetTouch();
    EXPECT_FALSE(TouchUtil::IsTouchOnScreen());
}

struct Tracker : testing::Test {
    Tracker() {
        Show(R"({"name": "Pad", "components": {"Empty4Raycast": {}, "UIScroll": {}}})");
        auto& pad = At<UIScroll>("Pad");
        pad.AddDragPrepare([this](Vector2 at) { heard += Format("press {0}, ", at.x - middle.x); });
        pad.AddPointUp([this](Vector2, const std::string& word) { heard += word; },
                       std::string("up, "));
        pad.AddDragDown([this](Vector2, Vector2 way) { heard += Format("begin {0}, ", way.x); });
        pad.AddDragUp([this](Vector2, Vector2 way) { heard += Format("end {0}, ", way.x); });
        pad.AddDrag([this](Vector2, Vector2 moved, float time) {
            // Dividing by frameLength turns seconds into frames, so the text does not depend on
            // the frame rate.
            heard += Format("{0} in {1:F0}, ", moved.x, time / frameLength);
        });
    }

    std::string heard;
};

TEST_F(Tracker, ReportsEachFrameOfADragAndRefusesASecondFinger) {
    LogCapture log;
    Press({0, 0});
    MoveTo({20, 0});
    Press({-30, 0}, 1);
    MoveTo({30, 0});
    Lift({25, 0});
    Lift({-30, 0}, 1);
    // The second finger's press is heard, but the drag stays with the first: it moves 0 in that
    // frame and 10 in the next, from 20 to 30, while the time runs on from 1 to 3 frames. Lifting
    // at 25 after 30 gives the end direction -1. The second finger's release adds nothing.
    EXPECT_EQ(heard, "press 0, begin 1, 20 in 1, press -30, 0 in 2, 10 in 3, up, end -1, ");
    EXPECT_THAT(log.errors(), ElementsAre(HasSubstr("disableClear=False,isDrag=True")));
}

TEST_F(Tracker, StoppingAndPausingReleaseAndLeaveNoDragBehind) {
    Press({0, 0});
    MoveTo({20, 0});
    heard.clear();
    At<UIScroll>("Pad").Stop();
    MoveTo({40, 0});
    Lift({40, 0});
    Press({5, 0});
    Application::SetPaused(true);
    Lift({5, 0});
    // Stop ends the drag with direction 0, and the later move and lift stay silent. Pausing does
    // the same for a press that never moved.
    EXPECT_EQ(heard, "end 0, up, press 5, end 0, up, ");
}

TEST(Pinching, ScalesByRatioOrByDistance) {
    Show(R"({"name": "A", "components": {"UIWidget_PinchZoom": {"target": "."}}},
            {"name": "B", "components": {"TouchScale": {"image": "."}}})");
    Press({-50, 0});
    Press({50, 0}, 1);
    // Injected without a frame of its own, so both fingers move at once and the distance goes from
    // 100 straight to 200. With a frame between, the widgets would see 150 first.
    Input::Inject::TouchMove(0, middle + Vector2(-100, 0));
    MoveTo({100, 0}, 1);
    EXPECT_THAT(At("A").localScale(), IsNear(Vector3(1.1f))) << "a fifth of the way to the limit";
    // This widget leaves z at 1, while the other scales all three axes.
    EXPECT_THAT(At("B").localScale(), IsNear(Vector3(1.1f, 1.1f, 1)));
    At<::Module::TouchScale>("B").ResetScale();
    EXPECT_EQ(At("B").localScale(), Vector3(1));
}

struct Joystick : testing::Test {
    Joystick() {
        Show(R"({"name": "Stick", "components": {"Image": {},
            "OvCtrl": {"joyStick": "./Knob", "joyBg": "./Back", "rotateBg": "./Arrow"}},
            "children": [{"name": "Knob"}, {"name": "Back"}, {"name": "Arrow", "active": false}]})");
        At<OvCtrl>("Stick")
            .SetOnControlStartCallBack([this] { heard += "start "; })
            .SetOnControlStopCallBack([this] { heard += "stop"; })
            .SetOnControllingCallBack([this](float x, float y, bool isFinish) {
                heard += Format("{0},{1},{2} ", x, y, isFinish);
            });
        Press({0, 0});
        // The finger stays down at 300, so each test begins in the middle of a drag with one
        // report already heard.
        MoveTo({300, 0});
    }

    std::string heard;
};

TEST_F(Joystick, KeepsItsKnobInTheCircleAndGlidesBack) {
    // The finger is 300 away, but the knob stops at 150.
    EXPECT_THAT(At("Stick/Knob").localPosition(), IsNear(Vector3(150, 0, 0)));
    EXPECT_THAT(At("Stick/Arrow").up(), IsNear(Math::right));
    // After a single frame the background has covered only about 18.7 units, at 60 frames a
    // second.
    EXPECT_NEAR(At("Stick/Back").localPosition().x, 140 * 8 * frameLength, 0.01);
    StepFrames(60);
    EXPECT_NEAR(At("Stick/Back").localPosition().x, 80, 5) << "it rests once within 65";

    Lift({300, 0});
    // Reports come with finger movement, not with time: 60 frames of holding added none. With the
    // gliding return there is no closing report marked True either.
    EXPECT_EQ(heard, "start 1,0,False stop");
    EXPECT_FALSE(IsShown("Stick/Arrow"));
    EXPECT_GT(At("Stick/Knob").localPosition().x, 100);
    StepFrames(120);
    EXPECT_THAT(At("Stick/Knob").localPosition(), IsNear(Vector3(0)));
    EXPECT_NEAR(At("Stick/Back").localPosition().x, 0, 0.02);
}

TEST_F(Joystick, HasNoDirectionAtTheCentreAndReportsAPlainRelease) {
    At<OvCtrl>("Stick").relocateWithAnimation = false;
    MoveTo({0, 0});
    // The centre gives the direction 0,0, which cannot turn the arrow, so it keeps pointing right
    // as before.
    EXPECT_THAT(At("Stick/Arrow").up(), IsNear(Math::right));
    MoveTo({0, -40});
    Lift({0, -40});
    EXPECT_EQ(heard, "start 1,0,False 0,0,False 0,-1,False 0,-1,True stop");
    // Without the animation the knob is back in the same frame as the release.
    EXPECT_EQ(At("Stick/Knob").localPosition(), Vector3(0));
}

TEST_F(Joystick, ReleasesWhenHiddenMidDragAndOnlyOnce) {
    auto& stick = At("Stick").sceneObject();
    stick.SetActive(false);
    Lift({300, 0});
    stick.SetActive(true);
    // Hiding ends the drag at once, with a closing report even though the gliding return is on.
    // The lift while hidden must not add a second stop.
    EXPECT_EQ(heard, "start 1,0,False 1,0,True stop");
    EXPECT_EQ(At("Stick/Knob").localPosition(), Vector3(0));
    EXPECT_FALSE(IsShown("Stick/Arrow"));

    heard.clear();
    Press({0, 0});
    stick.SetActive(false);
    stick.SetActive(true);
    Lift({0, 0});
    EXPECT_EQ(heard, "start 0,0,True stop") << "the finger's own release comes too late";
}

TEST(Dragging, IsRelayedAndTurnsAModelWhichSpinsOtherwise) {
    Show(R"({"name": "Pad", "components": {"Image": {}, "OvDrag": {}, "ModelUIInteract":
        {"modelTransform": "Model", "rotateSpeed": 60, "invertYAxis": true, "autoRotateSpeed": 600}}},
        {"name": "Model"})");
    std::string heard;
    At<OvDrag>("Pad")
        .SetOnBeginDragCallBack([&](Vector2) { heard += "begin "; })
        .SetOnDraggingCallBack([&](Vector2 at) { heard += ToText(at.x); })
        .SetOnEndDragCallBack([&](Vector2) { heard += " end"; });
    Press({0, 0});
    // Switched on after the press, so the model has not begun to spin when the drag starts.
    At<ModelUIInteract>("Pad").isAutoRotate = true;
    MoveTo({40, -20});
    // 40 across turns 40 degrees about y and 20 down turns 20 about x. The spin of 10 degrees a
    // frame is held back during the drag, or y would be 50.
    EXPECT_THAT(At("Model").eulerAngles(), IsNear(Vector3(20, 40, 0)));
    Lift({40, -20});
    // One frame after the release the spin has added its 600 / 60 = 10 degrees.
    EXPECT_THAT(At("Model").eulerAngles(), IsNear(Vector3(20, 50, 0)));
    EXPECT_EQ(heard, "begin 310 end");
}

}  // namespace
}  // namespace Orvane::UIKit
