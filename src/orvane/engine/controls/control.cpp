/*
 * Keeps the pressed state of a control and shows it, through UpdateTint, as a tint on its graphic.
 */
#include "orvane/engine/controls/control.h"

#include "orvane/engine/canvas/canvas_group.h"

namespace Orvane {

ORVANE_REGISTER(Button);

void Control::SetInteractable(bool interactable) {
    interactable_ = interactable;
    UpdateTint();
}

bool Control::AcceptsInput() const {
    return isLive() && interactable_ && CanvasGroup::AllowsInteraction(transform());
}

void Control::OnPointerDown(const PointerEventData&) {
    // A control that takes no input is not marked as pressed, so it does not show the pressed
    // tint.
    isPressed_ = AcceptsInput();
    UpdateTint();
}

void Control::OnPointerUp(const PointerEventData&) {
    isPressed_ = false;
    UpdateTint();
}

void Control::OnDisabled() {
    // Without this, a control disabled during a press could come back still looking pressed.
    isPressed_ = false;
    UpdateTint();
}

void Control::UpdateTint() {
    auto* graphic = targetGraphic.isSet() ? targetGraphic.get() : GetComponent<Graphic>();
    if (graphic)
        graphic->SetTint(!interactable_ ? disabledTint : isPressed_ ? pressedTint : Color::white());
}

}  // namespace Orvane
