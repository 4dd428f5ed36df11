#pragma once

#include <optional>

#include "orvane/engine/canvas/graphic.h"

namespace Orvane {

/// Lets pointers hit the graphics of the canvas on its object. A nested canvas needs its own.
class CanvasRaycaster : public Component {};

/// The topmost graphic under a screen point, on all canvases; else null. Passed over are those that
/// are no raycast target, are clipped away there, or lie in a group that does not block pointers.
/// How transparent one is does not matter.
Graphic* TopGraphicAt(Vector2 screenPoint);

/// Where the line of sight through a screen point meets the rectangle's plane, as the camera of its
/// canvas sees it. Nothing when the plane is seen edge on, or lies behind the camera.
std::optional<Vector3> ScreenToWorld(const RectTransform& rect, Vector2 screenPoint);

/// The same point in the rectangle's own space.
std::optional<Vector2> ScreenToLocal(const RectTransform& rect, Vector2 screenPoint);

/// False for a rectangle that is scaled to nothing.
bool ContainsScreenPoint(const RectTransform& rect, Vector2 screenPoint);

}  // namespace Orvane
