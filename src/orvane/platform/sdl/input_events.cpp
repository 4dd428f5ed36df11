/*
 * Turns SDL's mouse, finger and keyboard events into calls of Input::Inject. InjectInput picks the
 * call by event type. Positions become shares of the window and then engine screen coordinates,
 * while keys are translated, or dropped when they have no counterpart.
 */
#include "orvane/platform/sdl/input_events.h"

#include "orvane/engine/host/screen.h"
#include "orvane/engine/input/input.h"

namespace Orvane {
namespace {

namespace Inject = Input::Inject;

// SDL's codes for the arrows, Home and End lie far above ASCII, so they are matched by name. Of
// the rest, 97 (the A key) passes unchanged, while F1 is above SDLK_DELETE and gives nullopt.
std::optional<Key> KeyOf(SDL_Keycode code) {
    switch (code) {
        case SDLK_AC_BACK: return Key::Back;
        case SDLK_KP_ENTER: return Key::Enter;
        case SDLK_LEFT: return Key::Left;
        case SDLK_RIGHT: return Key::Right;
        case SDLK_UP: return Key::Up;
        case SDLK_DOWN: return Key::Down;
        case SDLK_HOME: return Key::Home;
        case SDLK_END: return Key::End;
        // Both sides know the other keys by their ASCII codes.
        default: return code > 0 && code <= SDLK_DELETE ? std::optional(Key{code}) : std::nullopt;
    }
}

/// `share` runs from 0 to 1, from the window's top left.
Vector2 ToScreen(Vector2 share) {
    // SDL counts y downwards, the engine upwards: on a screen 960 high, a share of 0.25 becomes
    // 720.
    return Vector2(share.x, 1 - share.y) * Screen::size();
}

void MoveMouse(SDL_Window& window, int x, int y) {
    glm::ivec2 size;
    SDL_GetWindowSize(&window, &size.x, &size.y);
    // The half aims at the middle of the pixel: x = 0 in a window 100 wide gives 0.005.
    Inject::MouseMove(ToScreen((Vector2(x, y) + 0.5f) / Vector2(size)));
}

void Pass(const SDL_TouchFingerEvent& finger, void (*inject)(int, Vector2)) {
    // SDL's finger ids have 64 bits. The mask keeps the low 31, so the result fits an int and is
    // never negative.
    inject(static_cast<int>(finger.fingerId & std::numeric_limits<int>::max()),
           ToScreen({finger.x, finger.y}));
}

void Pass(const SDL_KeyboardEvent& event, void (*inject)(Key)) {
    if (const auto key = KeyOf(event.keysym.sym)) inject(*key);
}

}  // namespace

void InjectInput(const SDL_Event& event, SDL_Window& window) {
    switch (event.type) {
        case SDL_MOUSEMOTION: return MoveMouse(window, event.motion.x, event.motion.y);
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (event.button.button != SDL_BUTTON_LEFT) return;
            // The position goes first, so that the press or release happens where the event did.
            MoveMouse(window, event.button.x, event.button.y);
            return Inject::MouseButton(event.type == SDL_MOUSEBUTTONDOWN);
        case SDL_MOUSEWHEEL: return Inject::Wheel({event.wheel.preciseX, event.wheel.preciseY});
        case SDL_FINGERDOWN: return Pass(event.tfinger, &Inject::TouchDown);
        case SDL_FINGERMOTION: return Pass(event.tfinger, &Inject::TouchMove);
        case SDL_FINGERUP: return Pass(event.tfinger, &Inject::TouchUp);
        case SDL_KEYDOWN: return Pass(event.key, &Inject::KeyDown);
        case SDL_KEYUP: return Pass(event.key, &Inject::KeyUp);
        case SDL_TEXTINPUT: return Inject::Text(event.text.text);
        default: return;
    }
}

}  // namespace Orvane
