/*
 * Covers a layout the player can edit: writers on an editing copy, readers on the live items, and
 * preferences between them. Dragging, scaling and fading change just the copy; SaveLayout stores
 * the result and moves the live item of the same name. A stored text holds position, scale and
 * alpha, parted by #.
 */
#include "orvane/engine/storage/preferences.h"
#include "orvane/ui/custom_layout/ui_custom_layout.h"

#include "stage.h"

namespace Orvane::UIKit {
namespace {

using namespace Testing;

struct CustomLayout : testing::Test {
    CustomLayout() {
        Show(R"({"name": "Live", "children": [
            {"name": "Fire", "components": {"CanvasGroup": {}, "UICustomLayoutReader": {}}},
            {"name": "Jump", "rect": {"anchoredPosition": [1.5, -2], "localScale": [0, 0, 0]},
             "components": {"CanvasGroup": {"alpha": 0.5}, "UICustomLayoutReader": {}}}]},
            {"name": "Fire", "components": {"Image": {}, "CanvasGroup": {},
                                            "UICustomLayoutWriter": {"selectGo": "./Mark"}},
             "children": [{"name": "Mark", "active": false}]})");
        writer = At<UICustomLayoutWriter>("Fire");
    }

    Handle<UICustomLayoutWriter> writer;
};

TEST_F(CustomLayout, WhatThePlayerDragsAndSavesMovesTheLiveItem) {
    writer->onPointerClick.Add([](UICustomLayoutWriter& clicked) { clicked.Tolight(true); });
    Tap(middle);
    EXPECT_TRUE(IsShown("Fire/Mark"));
    Press({0, 0});
    MoveTo({20, 0});
    // The pointer goes on to x 269, but the saved x is 220: the item stops short sideways while y
    // follows to 30.
    MoveTo({269, 30});
    Lift({269, 30});
    writer->ChangeScale(2);
    writer->ChangeAlpha(0.25f);
    EXPECT_EQ(At("Live/Fire").anchoredPosition(), Vector2(0));

    // Moves an item that this writer does not edit, to show that saving leaves it where it is.
    At("Live/Jump").SetAnchoredPosition({7, 7});
    writer->SaveLayout();
    EXPECT_EQ(Preferences::GetString("UICustomLayout_Battle_Fire"), "220,30,0#2#0.25");
    EXPECT_EQ(At("Live/Jump").anchoredPosition(), Vector2(7));

    // Resets the editing copy alone. The live item keeps the saved placement, as nothing has been
    // saved since.
    writer->ResetLayout();
    EXPECT_EQ(At("Fire").anchoredPosition(), Vector2(0));
    EXPECT_FALSE(IsShown("Fire/Mark"));
    EXPECT_EQ(At("Live/Fire").anchoredPosition(), Vector2(220, 30));
    EXPECT_EQ(At<CanvasGroup>("Live/Fire").alpha(), 0.25f);

    LogCapture log;
    // With the live items gone, saving has nothing to move and must pass without logging an error.
    Destroy(At("Live").sceneObject());
    StepFrames();
    writer->SaveLayout();
    EXPECT_THAT(log.errors(), testing::IsEmpty());
}

TEST_F(CustomLayout, AnUnreadablePlacementGivesWayToTheDesignedOne) {
    // The designed scale was 0 on each axis, yet it is recorded as 1 and comes back as 1 below.
    EXPECT_EQ(Preferences::GetString("UIDefaultLayout_Battle_Jump"), "1.5,-2,0#1#0.5");
    for (const char* stored : {"", "9,9,0#2", "9#2#1", "9,x,0#2#1", "9,9,0#NaN#1"}) {
        Preferences::SetString("UICustomLayout_Battle_Jump", stored);
        // Moves the item away first, so that a reset which does nothing would be noticed.
        At("Live/Jump").SetAnchoredPosition({7, 7});
        At<UICustomLayoutReader>("Live/Jump").Reset();
        EXPECT_EQ(At("Live/Jump").anchoredPosition(), Vector2(1.5, -2)) << stored;
        EXPECT_EQ(At("Live/Jump").localScale(), Vector3(1)) << stored;
    }
}

}  // namespace
}  // namespace Orvane::UIKit
