#include <cstdio>
#include <cstdlib>
#include <memory>

#include <gmock/gmock.h>

#include "orvane/engine/controls/input_field.h"
#include "orvane/engine/host/screen.h"
#include "orvane/platform/player/player.h"

#include "support/frames.h"
#include "support/temp_folder.h"

/// With a real display SDL connects to D-Bus, whose library keeps a block to the end.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libdbus-1.so";
}

namespace Orvane {
namespace {

/// An X server of this test's own, which ends with its last client.
void StartDisplay() {
    // Left open: closing the pipe would wait for the server.
    static auto* const server =
        popen("exec Xvfb -displayfd 1 -terminate 5 -screen 0 800x600x24 2>/dev/null", "r");
    int number = -1;
    ASSERT_EQ(std::fscanf(server, "%d", &number), 1) << "Xvfb did not start";
    setenv("DISPLAY", Format(":{0}", number).c_str(), 1);
    setenv("SDL_VIDEODRIVER", "x11", 1);
}

void Xdotool(const std::string& command) {
    ASSERT_EQ(std::system(("xdotool search --onlyvisible --name . " + command).c_str()), 0)
        << command;
}

TEST(Window, TakesRealClicksKeysAndANewSize) {
    ASSERT_NO_FATAL_FAILURE(StartDisplay());
    const Testing::TempFolder folder;
    folder.Write("app/Main.scene", R"({"objects": [{"name": "Canvas", "rect": {},
        "components": {"Canvas": {}, "CanvasRaycaster": {}},
        "children": [{"name": "Name", "rect": {"anchoredPosition": [0, 100]},
                      "components": {"Image": {}, "InputField": {"label": "./Label"}},
                      "children": [{"name": "Label", "components": {"Text": {}}}]}]}]})");
    Player player({.appFolder = folder / "app", .dataFolder = folder / "data", .size = {300, 400}});
    const auto runUntil = [&](const std::function<bool()>& condition) {
        return Testing::StepUntil([&] {
            player.Step(0.01f);
            return condition();
        });
    };
    const auto& field = *SceneObject::Find("Name")->GetComponent<InputField>();
    player.Step(0.01f);

    Xdotool("windowfocus --sync mousemove --window %1 150 100");
    ASSERT_TRUE(runUntil([] { return Input::mousePosition().y > 290; }));
    // A click that comes with the focus is taken to be meant only for that.
    ASSERT_TRUE(runUntil([&] { return field.isFocused() || std::system("xdotool click 1") != 0; }));
    ASSERT_EQ(std::system("xdotool key o k x BackSpace Return"), 0);
    ASSERT_TRUE(runUntil([&] { return field.text() == "ok"; }));

    Xdotool("windowsize %1 500 200");
    EXPECT_TRUE(runUntil([] { return Screen::size() == Vector2(500, 200); }));
}

}  // namespace
}  // namespace Orvane
