/*
 * Creates plain objects and box colliders at given places for physics tests.
 */
#pragma once

#include "orvane/engine/physics/collider.h"

namespace Orvane::Testing {

inline Transform& ObjectAt(Vector3 position, std::string name = "Object") {
    auto& transform = SceneObject::Create(std::move(name)).transform();
    transform.SetPosition(position);
    return transform;
}

inline BoxCollider& BoxAt(Vector3 position, Vector3 size, Vector3 angles = {}) {
    auto& transform = ObjectAt(position, "Box");
    // The size is set through the scale, which counts on a new collider being one unit wide.
    transform.SetLocalScale(size);
    transform.SetEulerAngles(angles);
    return transform.sceneObject().AddComponent<BoxCollider>();
}

/// 40 by 40, with its top at height 0.
inline BoxCollider& Floor() {
    // A height of 1 around -0.5 reaches from -1 to 0.
    return BoxAt({0, -0.5f, 0}, {40, 1, 40});
}

}  // namespace Orvane::Testing
