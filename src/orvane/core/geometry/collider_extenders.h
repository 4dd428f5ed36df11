// Tests of a collider's layer and tag.
#pragma once

#include "orvane/core/scene/scene_object_extender.h"
#include "orvane/engine/physics/physics.h"

namespace Orvane::Core {

namespace RaycastHitExtender {

inline bool IsInLayerMask(const Collider& collider, LayerMask layerMask) {
    return SceneObjectExtender::IsInLayerMask(collider, layerMask);
}
inline bool IsInLayerMask(const RaycastHit& hit, LayerMask layerMask) {
    return IsInLayerMask(*hit.collider, layerMask);
}

}  // namespace RaycastHitExtender

namespace TriggerColliderExtender {

inline bool CompareTag(const Collider& collider, std::string_view tag) {
    return collider.sceneObject().tag() == tag;
}
inline bool CompareLayer(const Collider& collider, std::string_view layer) {
    return collider.sceneObject().layer() == Layers::Find(layer);
}

/// A parameter that takes a mask, or a collider or collision standing for its one layer.
struct LayersArg {
    LayersArg(LayerMask layers) : mask(layers) {}
    LayersArg(const Collider& collider) : mask(Layers::MaskOf(collider.sceneObject().layer())) {}
    LayersArg(const Collision& collision) : LayersArg(*collision.collider) {}
    LayerMask mask;
};

/// Both: whether the two have a layer in common.
inline bool IsTrigger(LayersArg self, LayersArg other) {
    return (self.mask & other.mask) != 0;
}
inline bool IsCollider(LayersArg self, LayersArg other) {
    return IsTrigger(self, other);
}

}  // namespace TriggerColliderExtender
}  // namespace Orvane::Core
