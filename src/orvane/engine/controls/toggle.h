#pragma once

#include <cstdint>
#include <vector>

#include "orvane/engine/controls/control.h"

namespace Orvane {

class Toggle;

/// Lets at most one of its toggles be on.
class ToggleGroup : public Component {
public:
    /// Whether the one that is on may be switched off, leaving none.
    bool allowSwitchOff = false;

private:
    friend class Toggle;

    std::vector<Handle<Toggle>> members_;
    /// Counts the members' switches on, so that a switch can tell when a listener made another.
    std::uint64_t switchedOn_ = 0;

    ORVANE_DESCRIBE(ToggleGroup, (Component), (allowSwitchOff));
};

class Toggle : public Control, public IClickTarget {
public:
    /// For changes by the player and by code alike.
    Event<bool> onValueChanged;
    /// Active while the toggle is on.
    Handle<SceneObject> checkmark;

    bool isOn() const { return isOn_; }
    /// Switches the others of its group off first.
    void SetIsOn(bool isOn);

    ToggleGroup* group() const { return group_.get(); }
    void SetGroup(ToggleGroup* group);

    void OnPointerClick(const PointerEventData&) override {
        if (AcceptsInput()) SetIsOn(!isOn_);
    }

protected:
    void OnCreated() override;

private:
    void Switch(bool isOn);

    bool isOn_ = false;
    Handle<ToggleGroup> group_;

    ORVANE_DESCRIBE(Toggle, (Control), (isOn_, checkmark, group_));
};

}  // namespace Orvane
