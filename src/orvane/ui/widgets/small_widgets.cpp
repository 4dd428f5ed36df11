/*
 * Sends vibration requests for clicks, keeps a button over an object in the world, and swaps a
 * clicked cover for other objects.
 */
#include "orvane/ui/widgets/small_widgets.h"

#include "orvane/core/events/event_center.h"
#include "orvane/core/geometry/coordinate_extender.h"

namespace Orvane::UIKit {

ORVANE_REGISTER(VibrationsButton);
ORVANE_REGISTER(UpdateButton);
ORVANE_REGISTER(ToggleMask);
ORVANE_REGISTER(Empty4Raycast);
ORVANE_REGISTER(HideSelf);

void VibrationsButton::OnCreated() {
    button->onClick.Add(this, [this] {
        using namespace EventKit;
        EventCenter::SendEvent(OvEventType::Common, OvEventID::Vibrations, type);
    });
}

void UpdateButton::FollowTrans(Transform& trans, Camera& seenBy) {
    target = trans;
    camera = seenBy;
    // Places the button before showing it, so that it does not appear at its old position first.
    Follow();
    sceneObject().SetActive(true);
}

void UpdateButton::StopFollowTrans() {
    target = nullptr;
    sceneObject().SetActive(false);
}

void UpdateButton::Follow() const {
    if (!target || !camera) return;
    transform().SetPosition(
        Core::CoordinateExtender::WorldToScreenPoint(target->position(), *camera));
}

void ToggleMask::OnPointerClick(const PointerEventData&) {
    OnClick();
    sceneObject().SetActive(false);
    // Loops over a copy, since activating an object or an OnShow listener may change `others`
    // meanwhile.
    for (const auto shown = others; const auto& other : shown) {
        if (!other) continue;
        other->SetActive(true);
        OnShow();
    }
}

}  // namespace Orvane::UIKit
