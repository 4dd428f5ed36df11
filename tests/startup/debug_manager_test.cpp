/*
 * Drives the debug pop-up through simulated taps and then reads the log console's labels. Init
 * must be done and frames stepped before the first tap.
 */
#include "orvane/startup/debug/debug_manager.h"

#include <gmock/gmock.h>

#include "orvane/core/logging/log_util.h"
#include "orvane/engine/canvas/text.h"
#include "orvane/ui/popups/pop_panel.h"

#include "support/frames.h"
#include "support/offscreen.h"
#include "support/pointing.h"
#include "support/test_content.h"

namespace Game {
namespace {

using namespace Orvane;
using namespace Orvane::Testing;
using UIKit::PopPanel;

TEST(DebugManager, OpensItsPopUpOnceAtATimeAndShowsTheLog) {
    const Offscreen screen;
    TestContent content;
    content.AddFramework()
        .Add("PopGM.prefab", R"({"rect": {}, "components": {"PopPanel": {}}})")
        .Start();
    EXPECT_TRUE(DebugManager::Instance()->Init(Core::AsyncProcess()).IsDone());
    StepFrames(2);

    const Vector2 gmButton(540 - 150, 960 - 100);
    Tap(gmButton);
    // This tap must add no pop-up while the first is still open. After the first one's callback
    // has run, the same tap brings the count to 2.
    Tap(gmButton);
    ASSERT_EQ(PopPanel::pops().size(), 1);
    PopPanel::pops()[0]->PopPanelInfo.callbacks.at(0)();
    Tap(gmButton);
    EXPECT_EQ(PopPanel::pops().size(), 2);

    Core::LogUtil::LogError("Shop", "<b>sold out</b>");
    // The Log button, in the bottom left corner.
    Tap({50, 32});
    const auto lines = SceneObject::Find("LogConsole")->GetComponentsInChildren<Text>();
    ASSERT_EQ(lines.size(), 3);
    // The message is logged with its tags and must end the last label unchanged, tags included.
    EXPECT_THAT(lines.back()->text(), testing::EndsWith("<b>sold out</b>"));
    screen.Capture("console");
}

}  // namespace
}  // namespace Game
