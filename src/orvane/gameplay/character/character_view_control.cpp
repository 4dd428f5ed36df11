/*
 * Converts each drag into a share of the screen width taken at the start, which yaws the player
 * and pitches the camera.
 */
#include "orvane/gameplay/character/character_view_control.h"

#include "orvane/engine/host/screen.h"

namespace Orvane::Joystick {

ORVANE_REGISTER(CharacterViewControl);

void CharacterViewControl::OnStarted() {
    screenWidth_ = Screen::size().x;
}

void CharacterViewControl::OnDrag(const PointerEventData& pointer) {
    if (screenWidth_ <= 0) return;
    // Both axes are divided by the width, so equal distances give equal shares: 960 of 1920 pixels
    // is 0.5, or 7.5 degrees at speed 15.
    const auto share = pointer.delta / screenWidth_;

    if (player) {
        const float turn = (invertXAxis ? -share.x : share.x) * horizontalRotationSpeed;
        player->SetLocalRotation(player->localRotation() * Math::AngleAxis(turn, Math::up));
    }
    if (cameraTransform) {
        const float tilt = (invertYAxis ? -share.y : share.y) * verticalRotationSpeed;
        // The angle is kept here, not read back from the camera, so the limits hold across drags:
        // 78 plus 5 gives 80.
        currentVerticalRotation_ =
            glm::clamp(currentVerticalRotation_ + tilt, minVerticalAngle, maxVerticalAngle);
        cameraTransform->SetLocalEulerAngles({currentVerticalRotation_, 0, 0});
    }
}

}  // namespace Orvane::Joystick
