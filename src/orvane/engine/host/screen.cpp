/*
 * Holds the window's shape as Resize last set it, and derives the safe area and orientation on
 * reading when the host gave none.
 */
#include "orvane/engine/host/screen.h"

#include "orvane/base/lifetime/immortal.h"

namespace Orvane::Screen {
namespace {

struct State {
    int width = 540;
    int height = 960;
    std::optional<Rect> safeArea;
    std::optional<ScreenOrientation> orientation;
};

}  // namespace

int width() {
    return Immortal<State>().width;
}

int height() {
    return Immortal<State>().height;
}

Rect safeArea() {
    return Immortal<State>().safeArea.value_or(Rect::FromCorners({}, size()));
}

ScreenOrientation orientation() {
    // A square screen counts as portrait.
    return Immortal<State>().orientation.value_or(
        width() > height() ? ScreenOrientation::LandscapeLeft : ScreenOrientation::Portrait);
}

void Resize(int width, int height, std::optional<Rect> safeArea,
            std::optional<ScreenOrientation> orientation) {
    // Checked before anything is stored, so a refused size leaves the old state whole.
    if (width < 1 || height < 1) {
        throw ArgumentError(Format("The screen cannot be {0}x{1}", width, height));
    }
    auto& state = Immortal<State>();
    state.width = width;
    state.height = height;
    // An omitted value clears the earlier one, which belonged to the old size.
    state.safeArea = safeArea;
    state.orientation = orientation;
}

}  // namespace Orvane::Screen
