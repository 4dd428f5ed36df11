#pragma once

#include "orvane/engine/controls/touch_stick.h"
#include "orvane/engine/physics/character_body.h"

namespace Orvane::Joystick {

/// Walks a character by the keys or, along an axis on which they rest, by the joystick. The space
/// bar jumps. Speeds are in units per second. Without a live body it does nothing.
class CharacterMoveControl : public Component {
public:
    /// Ignored during a jump.
    void StartJump();
    bool isJumping() const { return isJumping_; }
    /// The last input in world space, not normalised.
    Vector3 moveDirection() const { return moveDirection_; }

    Handle<CharacterBody> controller;
    /// Optional.
    Handle<TouchStick> joystick;
    /// However far the joystick is tilted.
    float moveSpeed = 5;
    /// A jump rises evenly at `jumpSpeed` for `jumpTime` seconds, then falls evenly at `gravity`.
    float jumpSpeed = 8;
    float gravity = 20;
    float jumpTime = 0.5f;

protected:
    void OnFrame() override;

private:
    void MoveCharacter();

    Vector3 moveDirection_;
    bool isJumping_ = false;
    float jumpTimeElapsed_ = 0;

    ORVANE_DESCRIBE(CharacterMoveControl, (Component),
                    (controller, joystick, moveSpeed, jumpSpeed, gravity, jumpTime));
};

}  // namespace Orvane::Joystick
