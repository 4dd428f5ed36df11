// Components that each do one small thing for a panel's template.
#pragma once

#include <vector>

#include "orvane/engine/controls/control.h"
#include "orvane/services/vibration/vibrations.h"
#include "orvane/ui/widgets/ui_widget.h"

namespace Orvane::UIKit {

/// Asks for a vibration, on the bus, at each `onClick` of a button.
class VibrationsButton : public Component {
public:
    Handle<Button> button;
    VibrationKit::VibrationsType type = VibrationKit::VibrationsType::Light;

protected:
    void OnCreated() override;

    ORVANE_DESCRIBE(VibrationsButton, (Component), (button, type));
};

/// A button on an overlay canvas that stays over an object in the world, and is far off the screen
/// while that is out of view.
class UpdateButton : public Button {
public:
    Handle<Transform> target;
    Handle<Camera> camera;

    /// These also show and hide the button.
    void FollowTrans(Transform& trans, Camera& seenBy);
    void StopFollowTrans();

protected:
    void OnFrame() override { Follow(); }

private:
    void Follow() const;

    ORVANE_DESCRIBE(UpdateButton, (Button), (target, camera));
};

/// A cover that a click takes away, to show other objects in its place.
class ToggleMask : public Component, public IClickTarget {
public:
    std::vector<Handle<SceneObject>> others;
    Event<> OnClick;
    /// Once for each of the others.
    Event<> OnShow;

    void OnPointerClick(const PointerEventData&) override;

    ORVANE_DESCRIBE(ToggleMask, (Component), (others));
};

/// An area that pointers hit, and that draws nothing.
class Empty4Raycast : public Graphic {
protected:
    void BuildQuads(Quads&) override {}
};

/// Hides its object when that is first active.
class HideSelf : public UIWidget {
protected:
    void OnCreated() override { sceneObject().SetActive(false); }
};

}  // namespace Orvane::UIKit
