#include "orvane/engine/controls/toggle.h"

namespace Orvane {

ORVANE_REGISTER(ToggleGroup);
ORVANE_REGISTER(Toggle);

void Toggle::SetIsOn(bool isOn) {
    if (isOn == isOn_ || (!isOn && group_ && !group_->allowSwitchOff)) return;
    if (isOn && group_) {
        const auto group = group_;
        const auto switchedOn = group->switchedOn_;
        for (const auto members = group->members_; const auto& other : members) {
            if (other && other != this && other->isOn_) other->Switch(false);
            // A listener of that one which switched this or another on meanwhile has the last word.
            if (group && group->switchedOn_ != switchedOn) return;
        }
    }
    Switch(isOn);
}

void Toggle::SetGroup(ToggleGroup* group) {
    if (group_)
        std::erase_if(group_->members_, [this](const auto& one) { return !one || one == this; });
    group_ = group;
    if (group) group->members_.emplace_back(this);
}

void Toggle::OnCreated() {
    SetGroup(group_.get());
    if (checkmark) checkmark->SetActive(isOn_);
}

void Toggle::Switch(bool isOn) {
    isOn_ = isOn;
    if (isOn && group_) ++group_->switchedOn_;
    if (checkmark) checkmark->SetActive(isOn);
    onValueChanged(isOn);
}

}  // namespace Orvane
