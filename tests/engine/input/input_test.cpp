/*
 * Injects mouse and key events and checks what Input reports in each frame that follows. Several
 * events may be injected before one frame, and none of them may be lost.
 */
#include "orvane/engine/input/input.h"

#include <gmock/gmock.h>

#include "support/frames.h"

namespace Orvane {
namespace {

using Testing::StepFrames;

TEST(Input, ATapWithinOneFrameStillBeginsAndEnds) {
    // The press is reported where it happened, at 10; the move to 13 waits for the next frame and
    // comes with the release as a delta of 3.
    Input::Inject::MouseMove({10, 20});
    Input::Inject::MouseButton(true);
    Input::Inject::MouseMove({13, 20});
    Input::Inject::MouseButton(false);

    StepFrames();
    ASSERT_EQ(Input::touches().size(), 1);
    EXPECT_EQ(Input::touches()[0].phase, TouchPhase::Began);
    EXPECT_EQ(Input::touches()[0].position, Vector2(10, 20));
    StepFrames();
    EXPECT_EQ(Input::touches()[0].phase, TouchPhase::Ended);
    EXPECT_EQ(Input::touches()[0].delta, Vector2(3, 0));
    StepFrames();
    EXPECT_TRUE(Input::touches().empty());
}

TEST(Input, KeysDriveAxesUntilTheFocusIsLost) {
    Input::Inject::KeyDown(Key{'a'});
    StepFrames();
    EXPECT_TRUE(Input::WasPressed(Key{'a'}));
    // A repeat of a key already held is no new press, though the axis stays at -1.
    Input::Inject::KeyDown(Key{'a'});
    StepFrames();
    EXPECT_FALSE(Input::WasPressed(Key{'a'}));
    EXPECT_EQ(Input::Axis("Horizontal"), -1);
    Input::Inject::CancelAll();
    StepFrames();
    EXPECT_EQ(Input::Axis("Horizontal"), 0);
}

}  // namespace
}  // namespace Orvane
