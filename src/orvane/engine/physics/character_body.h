#pragma once

#include "orvane/engine/physics/collider.h"

namespace Orvane {

/// A capsule that is moved by hand, stands on floors and slides along walls. Colliders on its own
/// object's children stop it too, unless their layer is left out of `obstacles`.
class CharacterBody : public CapsuleCollider {
public:
    /// By `motion`, as far as colliders allow, without gravity. Raises an ArgumentError for a
    /// motion that is not finite. Does nothing while the body is not live.
    void Move(Vector3 motion);
    /// One frame's worth of `velocity`, whose y is ignored, and of falling.
    void Walk(Vector3 velocity);
    /// Whether the last move ended on a floor.
    bool isGrounded() const { return isGrounded_; }

    /// In degrees. What is steeper is a wall.
    float maxSlope = 45;
    LayerMask obstacles = Layers::all;

private:
    /// Moves `body` out of what it is in. True when a floor carries it.
    bool PushOut(Solid& body) const;

    float fallSpeed_ = 0;
    bool isGrounded_ = false;

    ORVANE_DESCRIBE(CharacterBody, (CapsuleCollider), (maxSlope, obstacles));
};

}  // namespace Orvane
