#pragma once

#include "orvane/engine/scene/scene_object.h"

namespace Orvane {

/// Base of the components that make up a canvas. It tells the canvases when one of them comes, goes
/// or moves in the hierarchy; a class that overrides one of these hooks calls its base's.
class CanvasElement : public Component {
public:
    /// Raises a CastError on an object with a plain transform.
    RectTransform& rectTransform() const { return sceneObject().rectTransform(); }

protected:
    void OnEnabled() override;
    void OnDisabled() override;
    void OnTransformChanged(TransformChange change) override;

    /// From this object's space to that of `ancestor`, which its own pose does not affect.
    Matrix4 LocalTo(const Transform& ancestor) const;
};

}  // namespace Orvane
