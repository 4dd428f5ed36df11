#pragma once

#include "orvane/engine/scene/scene_object.h"

/// At its start, gives what its object draws copies of their materials with another render queue.
class UIDepth : public Orvane::Component {
public:
    int order = 0;
    /// For the first image at or below it; otherwise for all meshes and particles there.
    bool isUI = true;

protected:
    void OnStarted() override;

    ORVANE_DESCRIBE(UIDepth, (Orvane::Component), (order, isUI));
};
