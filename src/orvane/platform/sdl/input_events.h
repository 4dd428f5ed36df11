#pragma once

#include <SDL.h>

namespace Orvane {

/// Passes an event of the mouse, a finger or the keyboard on to Input, and ignores any other.
void InjectInput(const SDL_Event& event, SDL_Window& window);

}  // namespace Orvane
