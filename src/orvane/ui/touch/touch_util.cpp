/*
 * Answers per-frame questions about the back key and the touches, from two flags and the current
 * input. wasTouched is written by the IsTouchOnScreen without parameters and by ResetTouch, and
 * isTouch just reads it back, so its answer is as fresh as the last of those calls. The two tests
 * that take an area look at the current touches and leave both flags alone.
 */
#include "orvane/ui/touch/touch_util.h"

#include "orvane/core/logging/log_util.h"
#include "orvane/engine/canvas/raycast.h"
#include "orvane/engine/input/input.h"

namespace Orvane::UIKit::TouchUtil {
namespace {

bool wasTouched = false;
bool reportsEscape = false;

bool IsInArea(Vector2 localPosition, TouchArea area) {
    // A point at x = 0 belongs to neither half, so FullScreen alone accepts it.
    if (area == TouchArea::FullScreen) return true;
    return area == TouchArea::Left ? localPosition.x < 0 : localPosition.x > 0;
}

}  // namespace

void Reset() {
    ResetTouch();
    reportsEscape = true;
}

void EnableEscape(bool value) {
    Core::LogUtil::LogFormat("TouchUtil", "设置返回按钮：可用={0}", value);
    reportsEscape = value;
}

bool isEscapeEnable() {
    return reportsEscape;
}

bool IsKeyDownEscape() {
    return reportsEscape && Input::WasPressed(Key::Back);
}

bool IsTouchOnScreen() {
    if (const auto touches = Input::touches(); !touches.empty()) wasTouched = !touches[0].isOver();
    return wasTouched;
}

bool isTouch() {
    return wasTouched;
}

void ResetTouch() {
    wasTouched = false;
}

bool IsFingerLeavingArea(Rect area) {
    const auto touches = Input::touches();
    return !touches.empty() && touches[0].isOver() && !area.Contains(touches[0].position);
}

bool IsTouchOnScreen(Vector2& localPosition, Vector2& screenPosition, TouchArea touchArea,
                     const RectTransform& canvasTransform) {
    screenPosition = {};
    for (const auto& touch : Input::touches()) {
        // Resting and newly landed fingers are passed over. With none moving, the result is false,
        // screenPosition is zero and localPosition keeps the caller's value.
        if (touch.phase != TouchPhase::Moved) continue;
        screenPosition = touch.position;
        const auto local = ScreenToLocal(canvasTransform, touch.position);
        if (!local) continue;
        localPosition = *local;
        if (IsInArea(*local, touchArea)) return true;
    }
    return false;
}

}  // namespace Orvane::UIKit::TouchUtil
