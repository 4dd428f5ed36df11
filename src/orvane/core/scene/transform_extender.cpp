#include "orvane/core/scene/transform_extender.h"

#include <vector>

namespace Orvane::Core::TransformExtender {
namespace {

void Attach(Transform& transform, ObjectArg parent, Vector3 position, Quaternion rotation) {
    transform.SetParent(&parent->transform(), Keep::LocalPose);
    transform.SetLocalPosition(position);
    transform.SetLocalRotation(rotation);
    transform.SetLocalScale(Vector3(1));
}

/// A copy, since hooks may change the children while they are walked.
std::vector<Transform*> ChildrenOf(const Transform& transform) {
    return {transform.children().begin(), transform.children().end()};
}

void DestroyChildren(const Transform* transform, void (*destroy)(Handle<Object>)) {
    if (!transform) return;
    const auto children = ChildrenOf(*transform);
    for (auto child = children.rbegin(); child != children.rend(); ++child)
        destroy((*child)->sceneObject());
}

}  // namespace

void SetParentZero(Transform& transform, ObjectArg parent) {
    Attach(transform, parent, {}, {});
}

void SetParentOffset(Transform& transform, ObjectArg parent, Vector3 offset) {
    Attach(transform, parent, offset, {});
}

void SetParentPosAngle(Transform& transform, ObjectArg parent, Vector3 pos, Vector3 angle) {
    Attach(transform, parent, pos, Math::FromEuler(angle));
}

void SetPosZero(Transform& transform) {
    transform.SetLocalRotation({});
    transform.SetLocalPosition({});
}

void SetPosAllZero(Transform& transform) {
    SetPosZero(transform);
    transform.SetLocalScale(Vector3(1));
}

Matrix4 ToMatrix4x4(const Transform& transform) {
    return glm::transpose(Matrix4(Vector4(transform.position(), 0),
                                  Vector4(transform.eulerAngles(), 0),
                                  Vector4(transform.worldScale(), 0), Vector4(0)));
}

Transform& FindOrNew(Transform& transform, std::string_view name) {
    auto* found = transform.Find(name);
    return found ? *found : AddEmptyChild(transform, std::string(name));
}

Transform& AddEmptyChild(Transform& transform, std::string name) {
    auto& child = SceneObject::Create(std::move(name)).transform();
    child.SetParent(&transform);
    return child;
}

void ClearChild(Transform* transform) {
    DestroyChildren(transform, Destroy);
}

void ClearChildImmediate(Transform* transform) {
    DestroyChildren(transform, DestroyImmediately);
}

void SetActive(Transform& transform, bool active, bool withChildren) {
    for (auto* child : ChildrenOf(transform)) {
        child->sceneObject().SetActive(active);
        if (withChildren) SetActive(*child, active, true);
    }
}

void SetLayer(Transform& transform, int index, bool includeChild) {
    if (!includeChild) return transform.sceneObject().SetLayer(index);
    transform.sceneObject().VisitBranch(true, [=](SceneObject& object) { object.SetLayer(index); });
}

void SetLayer(Transform& transform, std::string_view name, bool includeChild) {
    const int index = Layers::Find(name);
    if (index < 0) throw ArgumentError(Format("There is no layer \"{0}\"", name));
    SetLayer(transform, index, includeChild);
}

}  // namespace Orvane::Core::TransformExtender
