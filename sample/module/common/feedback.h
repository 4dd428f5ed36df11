#pragma once

#include "orvane/engine/scene/transform.h"

/// Each does nothing while the player has it switched off.
namespace Game::Feedback {

void PlayClick();
void ThrowSparks(Orvane::Transform& from);

}  // namespace Game::Feedback
