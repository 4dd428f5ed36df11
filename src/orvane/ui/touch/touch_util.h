#pragma once

#include "orvane/engine/scene/scene_object.h"

namespace Orvane::UIKit {

enum class TouchArea { Left, Right, FullScreen };
ORVANE_DESCRIBE_ENUM(TouchArea, Left, Right, FullScreen)

/// The back key's switch, and questions about the fingers on the screen. Main thread only.
namespace TouchUtil {

/// Forgets the touch, and enables the back key.
void Reset();

/// The back key is not reported until it is enabled.
void EnableEscape(bool value);
bool isEscapeEnable();
/// In this frame.
bool IsKeyDownEscape();

/// Whether the first finger is down. With no finger at all, the answer given last.
bool IsTouchOnScreen();
bool isTouch();
void ResetTouch();

/// Whether the first finger has just left the screen outside `area`, which is in pixels.
bool IsFingerLeavingArea(Rect area);

/// Whether a moving finger is in that part of a canvas. The positions are those of the
/// last finger tested.
bool IsTouchOnScreen(Vector2& localPosition, Vector2& screenPosition, TouchArea touchArea,
                     const RectTransform& canvasTransform);

}  // namespace TouchUtil
}  // namespace Orvane::UIKit
