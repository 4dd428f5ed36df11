#pragma once

#include <span>
#include <string>
#include <string_view>

#include "orvane/base/math/vectors.h"

namespace Orvane {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

/// A finger on the screen, or the mouse while its left button is down. In pixels.
struct Touch {
    static constexpr int mouseId = -1;

    int id = 0;
    TouchPhase phase = TouchPhase::Began;
    Vector2 position;
    /// Since the frame before.
    Vector2 delta;

    /// Ended or canceled: this is its last frame.
    bool isOver() const { return phase == TouchPhase::Ended || phase == TouchPhase::Canceled; }
};

/// Letters and digits are their lower-case characters: `Key{'w'}`.
enum class Key {
    Backspace = 8,
    Tab = 9,
    Enter = 13,
    /// A phone's back key, and Escape.
    Back = 27,
    Space = 32,
    Delete = 127,
    Left,
    Right,
    Up,
    Down,
    Home,
    End,
};

/// What the player does, as it stands for the current frame. Main thread only.
namespace Input {

/// In the order they began. A touch is seen to begin in one frame and to end in a later one.
std::span<const Touch> touches();

/// Where the mouse or the last finger was last.
Vector2 mousePosition();
/// Whether mousePosition is that of a mouse, which hovers without touching.
bool hasMouse();
/// Notches in this frame; up and right are positive.
Vector2 wheel();

bool IsHeld(Key key);
/// In this frame.
bool WasPressed(Key key);
bool WasReleased(Key key);
/// This frame's presses in order, with those that a held key repeats.
std::span<const Key> typedKeys();
std::string_view typedText();

/// From -1 to 1: "Horizontal" and "Vertical" follow the arrows and WASD, "Jump" the space bar.
/// "Mouse X" and "Mouse Y" are the mouse's movement in tenths of its pixels, and
/// "Mouse ScrollWheel" tenths of a notch. Raises an ArgumentError for any other name.
float Axis(std::string_view name);

/// Whether a text field has the focus, so that the host should offer a keyboard.
bool isTextWanted();
void SetTextWanted(bool isWanted);

/// For the host and for tests. What is injected shows from the next Events stage on.
namespace Inject {

void TouchDown(int id, Vector2 position);
void TouchMove(int id, Vector2 position);
void TouchUp(int id, Vector2 position);
void MouseMove(Vector2 position);
void MouseButton(bool isDown);
void Wheel(Vector2 notches);
/// Again without a KeyUp, it is a repeat.
void KeyDown(Key key);
void KeyUp(Key key);
void Text(std::string text);
/// Cancels all touches and releases all keys, as when the window loses the focus.
void CancelAll();

}  // namespace Inject
}  // namespace Input
}  // namespace Orvane
