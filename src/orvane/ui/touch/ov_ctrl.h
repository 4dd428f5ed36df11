#pragma once

#include "orvane/engine/pointer/pointer_targets.h"
#include "orvane/engine/tween/tween.h"
#include "orvane/ui/widgets/ui_widget.h"

namespace Orvane::UIKit {

/// The on-screen joystick. Lengths are in its own units.
class OvCtrl : public UIWidget, public IPressTarget, public IDragTarget {
public:
    /// Seconds of the knob's way back.
    static constexpr float MOVE_TIME = 0.5f;
    /// The share of its distance that the background makes up per second.
    static constexpr float BG_FLOW_SPEED = 8;

    Vector2 centerPoint;
    /// How far the knob, and the background, can leave the centre.
    int radius = 150;
    int radiusBg = 140;
    /// How far the background lets its goal get away before it follows.
    float flowDis = 65;
    bool relocateWithAnimation = true;

    /// Children, each optional: the knob, and with it the background and the direction indicator.
    Handle<SceneObject> joyStick;
    Handle<SceneObject> joyBg;
    Handle<SceneObject> rotateBg;

    /// Gets the unit direction's x and y, and whether this is the release. A knob that returns with
    /// an animation reports no release: listen for the stop instead.
    OvCtrl& SetOnControllingCallBack(const Action<float, float, bool>& callBack);
    OvCtrl& SetOnControlStartCallBack(const Action<>& callBack);
    OvCtrl& SetOnControlStopCallBack(const Action<>& callBack);

    void OnPointerDown(const PointerEventData& pointer) override;
    void OnDrag(const PointerEventData& pointer) override;
    void OnPointerUp(const PointerEventData& pointer) override;

protected:
    void RelocateJoystick(bool anim);
    void StopAnimateUpdate() const { tweener_.Kill(); }

    void OnLateFrame() override;
    void OnDisabled() override;

private:
    /// Ends the hold, if there is one: reports the release and brings the knob back.
    void Release(bool anim);
    Vector2 ToLocal(Vector2 screenPoint) const;
    /// The point toward `point` that is at most `reach` from the centre.
    Vector2 Within(int reach, Vector2 point) const;
    Vector2 direction() const;
    void OnExecuteEventHandle(bool isFinish) const;

    Event<float, float, bool> onControlling_;
    Event<> onControlStrat_, onControlStop_;
    Tween tweener_;
    /// On the screen.
    Vector2 dragPoint_;
    /// Where the knob would be, for a joystick without one.
    Vector2 lastPoint_;
    /// From a press or a drag until the release.
    bool isHeld_ = false;
    bool isDraging_ = false;

    ORVANE_DESCRIBE(OvCtrl, (Component),
                    (centerPoint, radius, radiusBg, flowDis, relocateWithAnimation, joyStick, joyBg,
                     rotateBg));
};

}  // namespace Orvane::UIKit
