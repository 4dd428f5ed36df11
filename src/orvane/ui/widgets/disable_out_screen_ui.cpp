/*
 * Switches an object's own canvas and raycaster by whether its rectangle overlaps the screen. The
 * canvas's enabled flag is the state that OnFrame compares with, so OnShow and OnHide run on a
 * change alone. Without a RectTransform OnCreated leaves both handles empty, and OnFrame and Hide
 * then do nothing.
 */
#include "orvane/ui/widgets/disable_out_screen_ui.h"

#include "orvane/core/logging/log_util.h"
#include "orvane/core/scene/scene_object_extender.h"
#include "orvane/engine/host/screen.h"

namespace Orvane::UIKit {

ORVANE_REGISTER(DisableOutScreenUI);

void DisableOutScreenUI::Hide() const {
    if (!canvas_) return;
    canvas_->SetSortingOrder(0);
    canvas_->SetOwnSorting(false);
    Switch(false);
}

void DisableOutScreenUI::OnCreated() {
    if (!transform().asRect()) {
        return Core::LogUtil::LogErrorFormat("DisableOutScreenUI", "组件RectTransform=Null：{0}",
                                             name());
    }
    canvas_ = Core::SceneObjectExtender::AddOrGetComponent<Canvas>(*this);
    raycaster_ = Core::SceneObjectExtender::AddOrGetComponent<CanvasRaycaster>(*this);
}

void DisableOutScreenUI::OnFrame() {
    if (!canvas_) return;
    const auto corners = canvas_->rectTransform().worldCorners();
    // The top right corner is tested against the screen's origin and the bottom left one against
    // its size. Touching is not enough: a right edge at x = 0 counts as off the screen.
    const bool isOnScreen = corners[2].x > 0 && corners[2].y > 0 &&
                            corners[0].x < Screen::size().x && corners[0].y < Screen::size().y;
    if (isOnScreen == canvas_->enabled()) return;
    Switch(isOnScreen);
    isOnScreen ? OnShow() : OnHide();
}

void DisableOutScreenUI::Switch(bool isOn) const {
    canvas_->SetEnabled(isOn);
    raycaster_->SetEnabled(isOn);
}

}  // namespace Orvane::UIKit
