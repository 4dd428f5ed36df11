#pragma once

#include "orvane/engine/pointer/pointer_targets.h"

namespace Orvane::Joystick {

/// Turns a character and tilts its camera while the player drags on this object's graphic. Either
/// is left out while it is not there, or no longer.
class CharacterViewControl : public Component, public IDragTarget {
public:
    void OnDrag(const PointerEventData& pointer) override;

    Handle<Transform> player;
    Handle<Transform> cameraTransform;
    /// Both in degrees per width of the screen, as that was at the start.
    float horizontalRotationSpeed = 15;
    float verticalRotationSpeed = 15;
    float maxVerticalAngle = 80;
    float minVerticalAngle = -80;
    bool invertXAxis = false;
    bool invertYAxis = false;

protected:
    void OnStarted() override;

private:
    float currentVerticalRotation_ = 0;
    float screenWidth_ = 0;

    ORVANE_DESCRIBE(CharacterViewControl, (Component),
                    (player, cameraTransform, horizontalRotationSpeed, verticalRotationSpeed,
                     maxVerticalAngle, minVerticalAngle, invertXAxis, invertYAxis));
};

}  // namespace Orvane::Joystick
