#pragma once

#include "orvane/engine/pointer/pointer_targets.h"

/// Turns touches and the mouse into the events of "pointer_targets.h", at the Events stage of each
/// frame. Only the topmost graphic under a pointer counts. Main thread only.
namespace Orvane::Pointers {

/// The object that hears OnDeselect at the next press elsewhere; null for none.
SceneObject* selected();
/// OnDeselect may choose another object in the place of this one, and then only that is selected.
void Select(SceneObject* object);

}  // namespace Orvane::Pointers

namespace Orvane {

/// While its object is hidden, pointers hit nothing; what is already pressed is still released.
class PointerSwitch : public Component {
protected:
    void OnEnabled() override;
    void OnDisabled() override;
};

}  // namespace Orvane
