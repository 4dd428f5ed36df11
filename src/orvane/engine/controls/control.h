#pragma once

#include "orvane/engine/canvas/graphic.h"
#include "orvane/engine/pointer/pointer_targets.h"

namespace Orvane {

/// What the player can operate. It tints a graphic to show that it is pressed or out of use.
class Control : public Component, public IPressTarget, public ISelectTarget {
public:
    bool interactable() const { return interactable_; }
    void SetInteractable(bool interactable);
    /// Live and interactable, and not shut off by a canvas group above.
    bool AcceptsInput() const;

    /// Left unset, the graphic on the same object.
    Handle<Graphic> targetGraphic;
    Color pressedTint{0.8f, 0.8f, 0.8f, 1};
    Color disabledTint{0.8f, 0.8f, 0.8f, 0.5f};

    void OnPointerDown(const PointerEventData& pointer) override;
    void OnPointerUp(const PointerEventData& pointer) override;
    void OnFieldsWritten() override { UpdateTint(); }

protected:
    void OnEnabled() override { UpdateTint(); }
    void OnDisabled() override;

private:
    void UpdateTint();

    bool interactable_ = true;
    bool isPressed_ = false;

    ORVANE_DESCRIBE(Control, (Component),
                    (interactable_, targetGraphic, pressedTint, disabledTint));
};

class Button : public Control, public IClickTarget {
public:
    Event<> onClick;

    void OnPointerClick(const PointerEventData&) override {
        if (AcceptsInput()) onClick();
    }
};

}  // namespace Orvane
