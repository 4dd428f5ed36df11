/*
 * Turns presses and drags into a direction for callbacks. A press starts the hold, a drag moves
 * the knob within its radius and reports, and the release reports if due, sends the knob back and
 * signals the stop. The background follows separately in the late frame, from the drag point and
 * the knob's position.
 */
#include "orvane/ui/touch/ov_ctrl.h"

#include <cmath>
#include <utility>

#include "orvane/engine/canvas/raycast.h"
#include "orvane/engine/tween/tweens.h"

namespace Orvane::UIKit {

ORVANE_REGISTER(OvCtrl);

OvCtrl& OvCtrl::SetOnControllingCallBack(const Action<float, float, bool>& callBack) {
    onControlling_.Add(callBack);
    return *this;
}

OvCtrl& OvCtrl::SetOnControlStartCallBack(const Action<>& callBack) {
    onControlStrat_.Add(callBack);
    return *this;
}

OvCtrl& OvCtrl::SetOnControlStopCallBack(const Action<>& callBack) {
    onControlStop_.Add(callBack);
    return *this;
}

void OvCtrl::OnPointerDown(const PointerEventData&) {
    isHeld_ = true;
    // Otherwise the way back from the last release would go on moving the knob under the finger.
    StopAnimateUpdate();
    onControlStrat_();
}

void OvCtrl::OnDrag(const PointerEventData& pointer) {
    lastPoint_ = Within(radius, ToLocal(pointer.position));
    if (joyStick) joyStick->transform().SetLocalPosition({lastPoint_, 0});
    if (rotateBg) {
        rotateBg->SetActive(true);
        // Its picture points up. At the very centre it keeps pointing where it did.
        if (const auto way = direction(); way != Vector2(0)) {
            // The angle counts from up, anticlockwise: up (0, 1) gives 0 degrees and right (1, 0)
            // gives -90.
            rotateBg->transform().SetEulerAngles({0, 0, glm::degrees(std::atan2(-way.x, way.y))});
        }
    }
    isHeld_ = isDraging_ = true;
    dragPoint_ = pointer.position;
    OnExecuteEventHandle(false);
}

void OvCtrl::OnPointerUp(const PointerEventData&) {
    Release(relocateWithAnimation);
}

void OvCtrl::OnDisabled() {
    // Its finger's release will not reach it, so the hold ends here, out of sight.
    Release(false);
}

void OvCtrl::Release(bool anim) {
    // Ends each hold once, so being disabled after a release does not signal a second stop.
    if (!std::exchange(isHeld_, false)) return;
    isDraging_ = false;
    // Must come before the knob is moved back, because direction() reads the knob's position.
    if (!joyStick || !anim) OnExecuteEventHandle(true);
    RelocateJoystick(anim);
    onControlStop_();
    if (rotateBg) rotateBg->SetActive(false);
}

void OvCtrl::RelocateJoystick(bool anim) {
    if (!joyStick) return;
    StopAnimateUpdate();
    if (anim) {
        tweener_ = Tweens::MoveLocal(joyStick->transform(), {centerPoint, 0}, MOVE_TIME);
    } else {
        joyStick->transform().SetLocalPosition({centerPoint, 0});
    }
}

void OvCtrl::OnLateFrame() {
    if (!joyBg || !joyStick) return;
    auto& background = joyBg->transform();
    const auto& knob = joyStick->transform();
    // Limited, so that a long frame does not throw it past its goal.
    const float share = std::min(1.0f, Clock::deltaTime() * BG_FLOW_SPEED);

    if (isDraging_) {
        const auto finger = ToLocal(dragPoint_);
        // A finger this far out draws the background toward the edge of its own circle. Nearer in,
        // the background follows the knob by the code below, which works in world positions.
        if (glm::distance(finger, centerPoint) >= static_cast<float>(radiusBg)) {
            const auto goal = Within(radiusBg, finger);
            if (glm::distance(Vector2(background.localPosition()), goal) < flowDis) return;
            return background.SetLocalPosition(
                glm::mix(background.localPosition(), Vector3(goal, 0), share));
        }
    }
    const float gap = glm::distance(Vector2(background.position()), Vector2(knob.position()));
    // During a drag the background waits until the gap reaches flowDis. Afterwards it closes in to
    // 0.01, and so returns with the knob.
    if (isDraging_ ? gap < flowDis : gap <= 0.01f) return;
    background.SetPosition(glm::mix(background.position(), knob.position(), share));
}

Vector2 OvCtrl::ToLocal(Vector2 screenPoint) const {
    // A point that cannot be mapped counts as the centre.
    return ScreenToLocal(sceneObject().rectTransform(), screenPoint).value_or(centerPoint);
}

Vector2 OvCtrl::Within(int reach, Vector2 point) const {
    const auto limit = static_cast<float>(reach);
    if (glm::distance(point, centerPoint) < limit) return point;
    // With the centre at 0 and a reach of 150, the point (300, 400) is 500 away and becomes (90,
    // 120).
    return centerPoint + Math::Normalized(point - centerPoint) * limit;
}

Vector2 OvCtrl::direction() const {
    const auto knob = joyStick ? Vector2(joyStick->transform().localPosition()) : lastPoint_;
    return Math::Normalized(knob - centerPoint);
}

void OvCtrl::OnExecuteEventHandle(bool isFinish) const {
    const auto way = direction();
    onControlling_(way.x, way.y, isFinish);
}

}  // namespace Orvane::UIKit
