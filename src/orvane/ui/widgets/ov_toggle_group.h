#pragma once

#include <string>
#include <vector>

#include "orvane/base/lifetime/on_scope_exit.h"
#include "orvane/engine/controls/toggle.h"

namespace Orvane::UIKit {

/// Takes in the active toggles below it when it is created, and tells by its object's name which
/// one was switched on. T names the group. For a template, derive a class and register that.
template <class T>
class OvToggleGroup : public ToggleGroup {
public:
    T groupType{};
    Event<T, std::string> onValueChanged;

    const std::vector<Handle<Toggle>>& toggles() const { return toggles_; }

    /// Switches that toggle on and all others off, without reporting it.
    void OnToggle(std::string_view name) {
        isAutoChang_ = allowSwitchOff = true;
        const OnScopeExit whenDone([this] { isAutoChang_ = allowSwitchOff = false; });
        for (const auto& toggle : toggles_) {
            if (toggle) toggle->SetIsOn(toggle->name() == name);
        }
    }

protected:
    void OnCreated() override {
        for (auto* toggle : GetComponentsInChildren<Toggle>()) {
            toggles_.emplace_back(toggle);
            toggle->SetGroup(this);
            toggle->onValueChanged.Add(this, [this, toggle](bool isOn) {
                if (isOn && !isAutoChang_) onValueChanged(groupType, toggle->name());
            });
        }
    }

private:
    std::vector<Handle<Toggle>> toggles_;
    bool isAutoChang_ = false;

    ORVANE_DESCRIBE(OvToggleGroup, (ToggleGroup), (groupType));
};

}  // namespace Orvane::UIKit
