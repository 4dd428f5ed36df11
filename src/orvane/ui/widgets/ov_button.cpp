/*
 * Turns the pointer calls a button receives into reports on its own listener lists, and times how
 * long it is held. Each handler asks AcceptsInput before it reports, so a button that refuses
 * input stays silent. A press begins in OnPointerDown, grows in OnFrame and finishes in EndPress,
 * which release, exit, disabling and loss of input share.
 */
#include "orvane/ui/widgets/ov_button.h"

#include "orvane/ui/localization/localization.h"

namespace Orvane::UIKit {

ORVANE_REGISTER(OvButton);

void OvButton::SetLabel(std::string text, bool useId) {
    // Returning here keeps the id itself from being written as the label's text.
    if (useId) return LocalizationExtension::SetContent(FindLabel(), text);
    FindLabel().SetText(std::move(text));
}

Text& OvButton::FindLabel() {
    // A button that has never been active has not looked yet.
    if (!label) label = GetComponentInChildren<Text>();
    return *label;
}

// Also restarts the held time, so a press already under way is measured from zero against the new
// time.
OvButton& OvButton::SetLongPressTime(float time) {
    longPressTime_ = time;
    curLongPressTime_ = 0;
    return *this;
}

OvButton& OvButton::AddOnLongPressListener(const Action<float>& listener) {
    onLongPress_.Add(listener);
    return *this;
}

OvButton& OvButton::AddOnClickListener(const Listener& listener) {
    onClicked_.Add(listener);
    return *this;
}

OvButton& OvButton::RemoveOnClickListener(const Listener& listener) {
    onClicked_.Remove(listener);
    return *this;
}

OvButton& OvButton::AddOnDownListener(const Listener& listener) {
    onDown_.Add(listener);
    return *this;
}

OvButton& OvButton::RemoveOnDownListener(const Listener& listener) {
    onDown_.Remove(listener);
    return *this;
}

OvButton& OvButton::AddOnUpListener(const Listener& listener) {
    onUp_.Add(listener);
    return *this;
}

OvButton& OvButton::AddOnEnterListener(const Listener& listener) {
    onEnter_.Add(listener);
    return *this;
}

OvButton& OvButton::AddOnExitListener(const Listener& listener) {
    onExit_.Add(listener);
    return *this;
}

OvButton& OvButton::AddOnDeselect(const Listener& listener) {
    onDeselect_.Add(listener);
    return *this;
}

OvButton& OvButton::AddOnDrag(const Action<PointerEventData, Vector2>& listener) {
    onDrag_.Add(listener);
    return *this;
}

void OvButton::OnPointerDown(const PointerEventData& pointer) {
    if (!AcceptsInput()) return;
    isPressing_ = true;
    onDown_(pointer);
}

void OvButton::OnPointerUp(const PointerEventData& pointer) {
    // Ends the press before the input check, or a button locked while held would stay pressed.
    EndPress();
    if (AcceptsInput()) onUp_(pointer);
}

void OvButton::OnPointerExit(const PointerEventData& pointer) {
    // Sliding off ends the press for good: coming back does not resume it, as only OnPointerDown
    // starts one.
    EndPress();
    if (AcceptsInput()) onExit_(pointer);
}

void OvButton::OnPointerEnter(const PointerEventData& pointer) {
    if (AcceptsInput()) onEnter_(pointer);
}

void OvButton::OnPointerClick(const PointerEventData& pointer) {
    if (AcceptsInput()) onClicked_(pointer);
}

void OvButton::OnDeselect(const PointerEventData& pointer) {
    if (AcceptsInput()) onDeselect_(pointer);
}

void OvButton::OnDrag(const PointerEventData& pointer) {
    if (AcceptsInput()) onDrag_(pointer, pointer.position);
}

void OvButton::OnFrame() {
    if (!isPressing_) return;
    // Locked in mid-press.
    if (!AcceptsInput()) return EndPress();
    curLongPressTime_ += Clock::unscaledDeltaTime();
    // With a long-press time of 2, half a second held reports 0.25 and three seconds report 1.5.
    onLongPress_(curLongPressTime_ / longPressTime_);
}

void OvButton::OnDisabled() {
    Button::OnDisabled();
    // Without this a press cut short by disabling would go on counting once the button is enabled
    // again.
    EndPress();
}

void OvButton::EndPress() {
    isPressing_ = false;
    curLongPressTime_ = 0;
}

}  // namespace Orvane::UIKit
