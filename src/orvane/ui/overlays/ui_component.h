#pragma once

#include "orvane/engine/canvas/canvas_group.h"
#include "orvane/engine/tween/tweens.h"

namespace Orvane::UIKit {

/// Base of the UI kit's overlay parts.
class UIComponent : public Component {};

/// On scaled time, as any tween.
inline Tween Fade(CanvasGroup& group, float alpha, float duration) {
    return Tweens::Property(group, &CanvasGroup::alpha, &CanvasGroup::SetAlpha, alpha, duration);
}

}  // namespace Orvane::UIKit
