#pragma once

#include <string>

#include "orvane/engine/canvas/text.h"
#include "orvane/engine/controls/control.h"

namespace Orvane::UIKit {

/// A button that reports through lists of its own. Pointers neither tint it nor raise `onClick`,
/// and it keeps drags to itself. While it does not accept input, as when it is locked, it reports
/// nothing.
class OvButton : public Button, public IHoverTarget, public IDragTarget {
public:
    using Listener = Action<PointerEventData>;

    /// The first text at or below the button, when it was created.
    Handle<Text> label;

    /// With `useId`, `text` is the id of a localised text. These raise a NullError without a label.
    void SetLabel(std::string text, bool useId = false);
    const std::string& GetLabel() { return FindLabel().text(); }

    OvButton& SetLongPressTime(float time);
    /// Called in each frame of a press with the time held over the long-press time, also past 1.
    OvButton& AddOnLongPressListener(const Action<float>& listener);

    OvButton& AddOnClickListener(const Listener& listener);
    OvButton& RemoveOnClickListener(const Listener& listener);
    OvButton& AddOnDownListener(const Listener& listener);
    OvButton& RemoveOnDownListener(const Listener& listener);
    OvButton& AddOnUpListener(const Listener& listener);
    OvButton& AddOnEnterListener(const Listener& listener);
    OvButton& AddOnExitListener(const Listener& listener);
    OvButton& AddOnDeselect(const Listener& listener);
    /// Also given the pointer's screen position.
    OvButton& AddOnDrag(const Action<PointerEventData, Vector2>& listener);

    void OnPointerDown(const PointerEventData& pointer) override;
    void OnPointerUp(const PointerEventData& pointer) override;
    void OnPointerExit(const PointerEventData& pointer) override;
    void OnPointerEnter(const PointerEventData& pointer) override;
    void OnPointerClick(const PointerEventData& pointer) override;
    void OnDeselect(const PointerEventData& pointer) override;
    void OnDrag(const PointerEventData& pointer) override;

protected:
    void OnCreated() override { label = GetComponentInChildren<Text>(); }
    void OnFrame() override;
    void OnDisabled() override;

private:
    Text& FindLabel();
    void EndPress();

    Event<float> onLongPress_;
    Event<PointerEventData> onClicked_, onDown_, onUp_, onEnter_, onExit_, onDeselect_;
    Event<PointerEventData, Vector2> onDrag_;
    bool isPressing_ = false;
    float longPressTime_ = 1;
    float curLongPressTime_ = 0;

    ORVANE_DESCRIBE(OvButton, (Button), (longPressTime_));
};

}  // namespace Orvane::UIKit
