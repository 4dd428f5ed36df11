/*
 * Turns each frame's input into a velocity relative to the way the body faces, then hands it to
 * the body through Walk, or through Move for as long as a jump lasts.
 */
#include "orvane/gameplay/character/character_move_control.h"

#include "orvane/engine/host/clock.h"
#include "orvane/engine/input/input.h"

namespace Orvane::Joystick {

ORVANE_REGISTER(CharacterMoveControl);

void CharacterMoveControl::StartJump() {
    // A restart in mid-air would reset the elapsed time and let the body rise again.
    if (isJumping_) return;
    isJumping_ = true;
    jumpTimeElapsed_ = 0;
}

void CharacterMoveControl::OnFrame() {
    if (!controller) return;
    if (Input::WasPressed(Key::Space)) StartJump();
    MoveCharacter();
}

void CharacterMoveControl::MoveCharacter() {
    float horizontal = Input::Axis("Horizontal");
    float vertical = Input::Axis("Vertical");
    if (joystick && horizontal == 0) horizontal = joystick->horizontal();
    if (joystick && vertical == 0) vertical = joystick->vertical();

    const auto& facing = controller->transform();
    moveDirection_ = facing.forward() * vertical + facing.right() * horizontal;
    const auto velocity = Math::Normalized(moveDirection_) * moveSpeed;
    if (!isJumping_) return controller->Walk(velocity);

    const float seconds = Clock::deltaTime();
    jumpTimeElapsed_ += seconds;
    const bool isRising = jumpTimeElapsed_ < jumpTime;
    // Move gets this frame's displacement, Walk a velocity: rising at 8 for 0.02 seconds adds 0.16
    // units.
    controller->Move((velocity + Math::up * (isRising ? jumpSpeed : -gravity)) * seconds);
    // Ground counts only after the rise, or a body still touching it at take-off would end the
    // jump at once.
    if (!isRising && controller->isGrounded()) isJumping_ = false;
}

}  // namespace Orvane::Joystick
