/*
 * Turns a model by drags and, between them, by a steady spin. A drag sets a flag that holds the
 * spin back until the drag ends or the component is disabled.
 */
#include "orvane/ui/touch/model_ui_interact.h"

namespace Orvane::UIKit {
namespace {

/// About up by `degrees.x` and about right by `degrees.y`, as far as `axis` lets each happen.
std::pair<Quaternion, Quaternion> Turns(RotationAxis axis, Vector2 degrees) {
    return {Math::AngleAxis(axis == RotationAxis::Vertical ? 0 : degrees.x, Math::up),
            Math::AngleAxis(axis == RotationAxis::Horizontal ? 0 : degrees.y, Math::right)};
}

}  // namespace

ORVANE_REGISTER(ModelUIInteract);

void ModelUIInteract::OnDrag(const PointerEventData& pointer) {
    isDraging_ = true;
    if (!modelTransform) return;
    const Vector2 signs(invertXAxis ? -1 : 1, invertYAxis ? -1 : 1);
    // At speed 10, a move of 20 pixels in a frame of 0.02 seconds turns by 4 degrees.
    const auto [yaw, pitch] =
        Turns(rotationAxis, pointer.delta * signs * rotateSpeed * Clock::deltaTime());
    modelTransform->SetLocalRotation(glm::normalize(modelTransform->localRotation() * yaw * pitch));
}

void ModelUIInteract::OnFrame() {
    if (!isAutoRotate || isDraging_ || !modelTransform) return;
    const auto [yaw, pitch] =
        Turns(autoRotationAxis, Vector2(autoRotateSpeed * Clock::deltaTime()));
    // Multiplying from the left turns about the world's axes; OnDrag multiplies from the right for
    // the model's own.
    modelTransform->SetRotation(glm::normalize(pitch * yaw * modelTransform->rotation()));
}

}  // namespace Orvane::UIKit
