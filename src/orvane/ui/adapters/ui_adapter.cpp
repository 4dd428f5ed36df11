/*
 * Applies per-device layout changes. UIAdapterBase calls OnUpdate with the matching entry at
 * creation and after a change of orientation. The camera and tween adapters add offsets to current
 * values, so isApplied_ keeps a later turn from adding them again; the scaler sets an absolute
 * scale and needs no such flag.
 */
#include "orvane/ui/adapters/ui_adapter.h"

namespace Orvane::UIKit {

ORVANE_REGISTER(UIAdapter_AutoCamera);
ORVANE_REGISTER(UIAdapter_AutoSafeArea);
ORVANE_REGISTER(UIAdapter_AutoScaler);
ORVANE_REGISTER(UIAdapter_AutoTween);

void UIAdapter_AutoCamera::OnUpdate(const UIAdapterConfig_Camera& entry) {
    if (std::exchange(isApplied_, true)) return;
    Handle(GetComponent<Camera>())->fieldOfView += entry.fovOffset;
    transform().SetPosition(transform().position() + entry.positionOffset);
}

void UIAdapter_AutoSafeArea::OnCreated() {
    initialAnchoredPosition_ = sceneObject().rectTransform().anchoredPosition();
    // The base's OnCreated may already call OnUpdate, which needs the initial position stored
    // above.
    UIAdapterBase::OnCreated();
}

void UIAdapter_AutoSafeArea::OnUpdate(const UIAdapterConfig&) {
    const auto safe = Screen::safeArea();
    const Vector2 position = transform().position();
    // Tests the element's position only, not its whole rectangle.
    if (safe.Contains(position)) return;
    const auto shift = glm::clamp(position, safe.min(), safe.max()) - position;
    sceneObject().rectTransform().SetAnchoredPosition(initialAnchoredPosition_ + shift);
}

void UIAdapter_AutoScaler::OnUpdate(const UIAdapterConfig_Scaler& entry) {
    float scale = entry.scale;
    if (entry.isAuto) {
        // With the default limits and reference width, a screen 3840 wide gives 0.5, and one 800
        // wide gives 2.4, which is cut to 2.
        scale = entry.referenceWidth / Screen::size().x;
        scale = scale < entry.minScale ? entry.minScale : std::min(scale, entry.maxScale);
    }
    transform().SetLocalScale({scale, scale, 1});
}

void UIAdapter_AutoTween::OnUpdate(const UIAdapterConfig_Tween& entry) {
    if (!std::exchange(isApplied_, true)) entry.tweenAnimation->endValue += entry.offset;
}

}  // namespace Orvane::UIKit
