#pragma once

#include "orvane/engine/pointer/pointer_targets.h"

namespace Orvane::UIKit {

/// Horizontal turns about the up axis, Vertical about the right axis.
enum class RotationAxis { Horizontal, Vertical, Both };
ORVANE_DESCRIBE_ENUM(RotationAxis, Horizontal, Vertical, Both)

/// Lets drags on its area turn a model about the model's own axes. Between drags it can spin the
/// model about the world's.
class ModelUIInteract : public Component, public IDragTarget {
public:
    Handle<Transform> modelTransform;
    /// Degrees per pixel and second.
    float rotateSpeed = 10;
    bool invertXAxis = false;
    bool invertYAxis = false;
    RotationAxis rotationAxis = RotationAxis::Both;

    bool isAutoRotate = false;
    /// Degrees per second.
    float autoRotateSpeed = 0;
    RotationAxis autoRotationAxis = RotationAxis::Horizontal;

    void OnDrag(const PointerEventData& pointer) override;
    void OnEndDrag(const PointerEventData&) override { isDraging_ = false; }

protected:
    void OnFrame() override;
    void OnDisabled() override { isDraging_ = false; }

private:
    bool isDraging_ = false;

    ORVANE_DESCRIBE(ModelUIInteract, (Component),
                    (modelTransform, rotateSpeed, invertXAxis, invertYAxis, rotationAxis,
                     isAutoRotate, autoRotateSpeed, autoRotationAxis));
};

}  // namespace Orvane::UIKit
