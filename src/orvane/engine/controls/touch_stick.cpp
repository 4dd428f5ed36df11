#include "orvane/engine/controls/touch_stick.h"

#include <algorithm>

#include "orvane/engine/canvas/raycast.h"

namespace Orvane {

ORVANE_REGISTER(TouchStick);

void TouchStick::OnPointerDown(const PointerEventData& pointer) {
    if (!holder_) holder_ = pointer.pointerId;
    OnDrag(pointer);
}

void TouchStick::OnDrag(const PointerEventData& pointer) {
    if (holder_ != pointer.pointerId) return;
    const auto& pad = sceneObject().rectTransform();
    const auto local = ScreenToLocal(pad, pointer.position);
    if (!local || pad.size().x <= 0 || pad.size().y <= 0) return;
    const auto tilt = (*local - pad.rect().center()) / (pad.size() / 2.0f);
    Tilt(tilt / std::max(glm::length(tilt), 1.0f));
}

void TouchStick::OnPointerUp(const PointerEventData& pointer) {
    if (holder_ == pointer.pointerId) Release();
}

void TouchStick::Tilt(Vector2 tilt) {
    tilt_ = tilt;
    if (knob) knob->SetAnchoredPosition(tilt * sceneObject().rectTransform().size() / 2.0f);
}

void TouchStick::Release() {
    holder_.reset();
    Tilt({});
}

}  // namespace Orvane
