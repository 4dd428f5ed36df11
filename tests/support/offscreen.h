#pragma once

#include <ostream>
#include <string>

#include <gmock/gmock.h>

#include "orvane/platform/sdl/window.h"

namespace Orvane {

void PrintTo(PackedColor color, std::ostream* stream);

namespace Testing {

/// Gives the engine the real renderer and the picture decoder while it lives. It needs no display,
/// and draws only when asked, so stepping frames stays cheap.
class Offscreen {
public:
    explicit Offscreen(PixelSize size = {540, 960});

    /// Draws the scene as it stands. With a name, the picture is also saved as "<name>.png" in the
    /// "pictures" folder of the build.
    Picture Capture(const std::string& name = {}) const;

private:
    Window window_;
};

/// For a pixel: within two steps of "#RRGGBB" in each channel.
testing::Matcher<PackedColor> IsColor(const std::string& hex);

}  // namespace Testing
}  // namespace Orvane
