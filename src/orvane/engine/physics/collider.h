#pragma once

#include "orvane/engine/scene/scene_object.h"

namespace Orvane {

/// A shape in world space: all that lies within `radius` of a box. A box has no radius, a sphere's
/// core has no size, and a capsule's only a height.
struct Solid {
    Vector3 center;
    Quaternion rotation;
    /// Half the core's size.
    Vector3 core;
    float radius = 0;

    /// Half the size of the upright box around it.
    Vector3 reach() const;
};

/// Makes its object solid, while it is live, for rays, characters and navigation. It follows its
/// transform; after changing a size, call OnFieldsWritten.
class Collider : public Component {
public:
    virtual Solid solid() const = 0;
    void OnFieldsWritten() override;

    /// In the object's own space, as are the sizes.
    Vector3 center;

protected:
    Solid Placed(Vector3 core, float radius) const;
    Vector3 scale() const { return glm::abs(transform().worldScale()); }

    void OnEnabled() override { OnFieldsWritten(); }
    void OnDisabled() override;
    void OnTransformChanged(TransformChange change) override;

    ORVANE_DESCRIBE(Collider, (Component), (center));
};

class BoxCollider : public Collider {
public:
    Solid solid() const override;

    Vector3 size{1};

    ORVANE_DESCRIBE(BoxCollider, (Collider), (size));
};

/// Stays round: the largest of the scales counts.
class SphereCollider : public Collider {
public:
    Solid solid() const override;

    float radius = 0.5f;

    ORVANE_DESCRIBE(SphereCollider, (Collider), (radius));
};

/// Along its object's y axis.
class CapsuleCollider : public Collider {
public:
    Solid solid() const override;

    float radius = 0.5f;
    /// From tip to tip.
    float height = 2;

    ORVANE_DESCRIBE(CapsuleCollider, (Collider), (radius, height));
};

}  // namespace Orvane
