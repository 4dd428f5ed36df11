#pragma once

#include <string>
#include <string_view>

#include "orvane/core/scene/scene_object_extender.h"

/// Parenting, poses, children and layers. Main thread only.
namespace Orvane::Core::TransformExtender {

/// These put the transform under `parent` with a local scale of 1 and the local pose given.
void SetParentZero(Transform& transform, ObjectArg parent);
void SetParentOffset(Transform& transform, ObjectArg parent, Vector3 offset);
void SetParentPosAngle(Transform& transform, ObjectArg parent, Vector3 pos, Vector3 angle);

/// The scale stays.
void SetPosZero(Transform& transform);
void SetPosAllZero(Transform& transform);

/// No transformation, but a table: row 0 is the world position, row 1 the world Euler angles and
/// row 2 the world scale.
Matrix4 ToMatrix4x4(const Transform& transform);

inline RectTransform* ToRectTransform(Transform* transform) {
    return transform ? transform->asRect() : nullptr;
}

/// On the transform's own object, or else on the nearest one above.
template <class T>
T* FindParent(const Transform& transform) {
    return transform.GetComponentInParents<T>();
}

/// The descendant at the path `name`, or else a new child with that text as its name.
Transform& FindOrNew(Transform& transform, std::string_view name);
/// The child stands at the world's origin.
Transform& AddEmptyChild(Transform& transform, std::string name);

/// Last child first. Both accept null.
void ClearChild(Transform* transform);
void ClearChildImmediate(Transform* transform);

/// Of the children, and with `withChildren` of all below them; not of the transform's own object.
void SetActive(Transform& transform, bool active, bool withChildren = false);

void SetLayer(Transform& transform, int index, bool includeChild = false);
void SetLayer(Transform& transform, std::string_view name, bool includeChild = false);

inline std::string GetPathInScene(const Transform& transform) {
    return transform.path();
}

}  // namespace Orvane::Core::TransformExtender
