#pragma once

#include "orvane/engine/pointer/pointer_targets.h"

// Touches and the mouse become the events of "pointer_targets.h", at the Events stage of each
// frame. Only the topmost graphic under a pointer counts. Main thread only.

namespace Orvane {

/// While its object is hidden, pointers hit nothing; what is already pressed is still released.
class PointerSwitch : public Component {
protected:
    void OnEnabled() override;
    void OnDisabled() override;
};

}  // namespace Orvane
