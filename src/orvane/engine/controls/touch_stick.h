#pragma once

#include <optional>

#include "orvane/engine/pointer/pointer_targets.h"

namespace Orvane {

/// An on-screen joystick: how far from the middle of its rectangle a finger holds it. The first
/// finger keeps it until it lets go.
class TouchStick : public Component, public IPressTarget, public IDragTarget {
public:
    /// From -1 to 1, and together no longer than 1; 0 at rest.
    float horizontal() const { return tilt_.x; }
    float vertical() const { return tilt_.y; }

    void OnPointerDown(const PointerEventData& pointer) override;
    void OnDrag(const PointerEventData& pointer) override;
    void OnPointerUp(const PointerEventData& pointer) override;

    /// Optional: a child, anchored in the middle, that follows the finger.
    Handle<RectTransform> knob;

protected:
    void OnDisabled() override { Release(); }

private:
    void Tilt(Vector2 tilt);
    void Release();

    std::optional<int> holder_;
    Vector2 tilt_;

    ORVANE_DESCRIBE(TouchStick, (Component), (knob));
};

}  // namespace Orvane
