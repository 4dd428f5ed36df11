#pragma once

#include "orvane/engine/scene/scene_object.h"

namespace Orvane::UIKit {

/// Starts the panel manager in a scene that is run without the game's own start-up.
class UIPanelTester : public Component {
protected:
    void OnStarted() override;
};

}  // namespace Orvane::UIKit
