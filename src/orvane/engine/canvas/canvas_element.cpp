/*
 * Marks the canvas order as stale when an element comes, goes or gets another parent, and works
 * out where an element lies within an ancestor. The hooks just set a flag, so that many changes
 * before an update are dealt with together.
 */
#include "orvane/engine/canvas/canvas_element.h"

#include "orvane/engine/canvas/canvas_updater.h"

namespace Orvane {

void CanvasElement::OnEnabled() {
    CanvasUpdater::Get().InvalidateOrder();
}

void CanvasElement::OnDisabled() {
    CanvasUpdater::Get().InvalidateOrder();
}

void CanvasElement::OnTransformChanged(TransformChange change) {
    if (change == TransformChange::Parent) CanvasUpdater::Get().InvalidateOrder();
}

Matrix4 CanvasElement::LocalTo(const Transform& ancestor) const {
    // A transform tells of its next move only once its pose has been read.
    transform().localToWorld();

    Matrix4 matrix;
    for (const auto* step = &transform(); step && step != &ancestor; step = step->parent()) {
        if (step->localRotation() != Quaternion() || step->localScale() != Vector3(1)) {
            Matrix4 local = glm::mat4_cast(step->localRotation());
            for (int axis = 0; axis < 3; ++axis) local[axis] *= step->localScale()[axis];
            matrix = local * matrix;
        }
        // Adding to the last column moves the result within the parent's space, so a step without
        // rotation and scale needs no matrix product.
        matrix[3] += Vector4(step->localPosition(), 0);
    }
    return matrix;
}

}  // namespace Orvane
