#pragma once

#include <vector>

#include "orvane/engine/scene/scene_object.h"

/// Shows a curve to whoever lays out a scene. It does nothing in the running game.
class BezierCurveDrawer : public Orvane::Component {
public:
    std::vector<Orvane::Handle<Orvane::Transform>> anchors;
    float step = 0.05f;

    /// Calls `drawLine` with the world points of each piece. There are none below two anchors.
    void DrawDebugLines(const Orvane::Action<Orvane::Vector3, Orvane::Vector3>& drawLine) const;

    ORVANE_DESCRIBE(BezierCurveDrawer, (Orvane::Component), (anchors, step));
};
