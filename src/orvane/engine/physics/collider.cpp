#include "orvane/engine/physics/collider.h"

#include <algorithm>

#include "orvane/engine/physics/physics.h"

namespace Orvane {

Vector3 Solid::reach() const {
    const auto axes = glm::mat3_cast(rotation);
    return glm::abs(axes[0]) * core.x + glm::abs(axes[1]) * core.y + glm::abs(axes[2]) * core.z +
           radius;
}

void Collider::OnFieldsWritten() {
    if (isLive()) Physics::Detail::Refresh(*this);
}

Solid Collider::Placed(Vector3 core, float radius) const {
    return {transform().LocalToWorld(center), transform().rotation(), glm::abs(core),
            std::abs(radius)};
}

void Collider::OnDisabled() {
    Physics::Detail::Remove(*this);
}

void Collider::OnTransformChanged(TransformChange change) {
    if (change == TransformChange::Pose) OnFieldsWritten();
}

ORVANE_REGISTER(BoxCollider);

Solid BoxCollider::solid() const {
    return Placed(size * scale() / 2.0f, 0);
}

ORVANE_REGISTER(SphereCollider);

Solid SphereCollider::solid() const {
    const auto by = scale();
    return Placed({}, radius * std::max({by.x, by.y, by.z}));
}

ORVANE_REGISTER(CapsuleCollider);

Solid CapsuleCollider::solid() const {
    const auto by = scale();
    const float girth = radius * std::max(by.x, by.z);
    return Placed({0, std::max(height * by.y / 2 - girth, 0.0f), 0}, girth);
}

}  // namespace Orvane
