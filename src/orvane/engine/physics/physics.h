#pragma once

#include <optional>
#include <vector>

#include "orvane/engine/physics/collider.h"

namespace Orvane {

struct RaycastHit {
    Handle<Collider> collider;
    Vector3 point;
    Vector3 normal;
    float distance = 0;
};

/// A collider that a shape reaches into.
struct Collision {
    Handle<Collider> collider;
    /// The shortest way out of it, and how far that is.
    Vector3 normal;
    float depth = 0;
};

/// Questions about the live colliders, where they are at this moment. Nothing moves by itself.
/// Main thread only.
namespace Physics {

/// Units per second squared, downwards.
inline constexpr float gravity = 9.81f;
inline constexpr LayerMask defaultLayers = ~Layers::MaskOf(Layers::ignoreRaycast);

/// The nearest hit. A ray does not hit a collider that it starts in. `direction` may have any
/// length, and `distance` may be infinite.
std::optional<RaycastHit> Raycast(Vector3 origin, Vector3 direction, float distance,
                                  LayerMask layers = defaultLayers);

/// The collider, other than `ignored`, that `solid` reaches into the most.
std::optional<Collision> DeepestCollision(const Solid& solid, LayerMask layers,
                                          const Collider* ignored = nullptr);

/// In no particular order.
std::vector<const Collider*> CollidersOn(LayerMask layers);

namespace Detail {
/// Has the collider entered, or read again, before the next question.
void Refresh(Collider& collider);
void Remove(Collider& collider);
}  // namespace Detail

}  // namespace Physics
}  // namespace Orvane
