#pragma once

#include <chrono>
#include <optional>
#include <string>

#include "orvane/base/io/descriptor.h"
#include "orvane/engine/host/application.h"
#include "orvane/platform/sdl/mixer.h"
#include "orvane/platform/sdl/window.h"

namespace Orvane {

struct PlayerOptions {
    std::string appFolder;
    /// The persistent folder; it is made when missing. One player at a time uses it.
    std::string dataFolder;
    PixelSize size{540, 960};
    bool isHeadless = false;
    /// Frames follow each other without a pause.
    bool isUncapped = false;
    /// Run quits after so many.
    std::optional<int> frames;
    /// Where Run saves the last frame as a PNG file.
    std::optional<std::string> screenshot;
    /// In place of what is detected.
    std::optional<Reachability> network;
};

/// Runs an app on a desktop; see docs/kits/player.md. One per process. A test can make one and
/// step the frames itself.
class Player {
public:
    /// Fills the Host and the Settings, opens the window and loads the app's first scene. Raises an
    /// error that names what is missing or broken, or the data folder when another player, in
    /// this process or another, uses it.
    explicit Player(PlayerOptions options);
    /// Shuts the engine down.
    ~Player();

    /// Runs frames until the app quits or the options end it. False when the app has failed.
    [[nodiscard]] bool Run();
    /// One frame, with the window's events.
    void Step(float seconds);
    void SaveScreenshot(const std::string& path);

private:
    /// Waits until the next frame is due, and gives its length.
    float AwaitFrame();

    PlayerOptions options_;
    /// Held while the player lives, and let go of by the system also when the process dies.
    Descriptor dataFolderLock_;
    Window window_;
    Mixer mixer_;
    std::chrono::steady_clock::time_point lastFrame_;
    std::chrono::steady_clock::time_point due_;
};

}  // namespace Orvane
