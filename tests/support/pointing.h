// Real touches, through the input state and the pointer events. Each call steps the frames it
// needs.
#pragma once

#include "orvane/engine/scene/scene_object.h"

namespace Orvane::Testing {

/// The screen point of the middle of an object's rectangle.
Vector2 MiddleOf(const SceneObject& object);
/// Of the active object at that path, which must exist.
Vector2 MiddleOf(std::string_view path);

void Tap(Vector2 point);
inline void Tap(std::string_view path) {
    Tap(MiddleOf(path));
}

/// Presses, moves in `steps` frames, and lets go.
void Drag(Vector2 from, Vector2 to, int steps = 5);

}  // namespace Orvane::Testing
