/*
 * Renders the scene without a display for pixel checks. The constructor turns off drawing in every
 * frame, and Capture asks for a picture when one is needed.
 */
#include "support/offscreen.h"

#include "orvane/base/io/files.h"
#include "orvane/engine/render/rendering.h"
#include "orvane/platform/pictures/picture_files.h"

namespace Orvane {

// GoogleTest finds this through the namespace of the type, and so prints a pixel as a hex colour
// when a match fails.
void PrintTo(PackedColor color, std::ostream* stream) {
    *stream << '#' << color.Unpack().ToHex();
}

namespace Testing {
namespace {

MATCHER_P(IsCloseTo, hex, "") {
    const auto gap = arg.Unpack() - Color::FromHex(hex).value();
    // Two steps of 255 are 0.0078 and pass; three are 0.0118 and fail.
    return glm::all(glm::lessThan(glm::abs(Vector4(gap.r, gap.g, gap.b, gap.a)), Vector4(0.01f)));
}

}  // namespace

Offscreen::Offscreen(PixelSize size) : window_("Test", size, WindowMode::Offscreen) {
    Rendering::SetDrawsEveryFrame(false);
}

Picture Offscreen::Capture(const std::string& name) const {
    auto picture = Rendering::TakeScreenshot();
    if (!name.empty()) {
        // A program at build/bin/tests gives build/pictures, whatever the working folder is.
        const auto folder =
            std::filesystem::canonical("/proc/self/exe").parent_path().parent_path() / "pictures";
        Files::CreateFolder(folder);
        Files::Replace(folder / (name + ".png"), PictureFiles::EncodePng(picture));
    }
    return picture;
}

testing::Matcher<PackedColor> IsColor(const std::string& hex) {
    return IsCloseTo(hex);
}

}  // namespace Testing
}  // namespace Orvane
