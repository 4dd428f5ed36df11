#pragma once

#include <string>

#include "orvane/engine/scene/scene_object.h"

namespace Orvane::Core {

/// A parameter that takes a scene object, or any component standing for its object; by reference,
/// pointer or handle. Raises a NullError when there is none.
class ObjectArg {
public:
    ObjectArg(SceneObject& object) : object_(object) {}
    ObjectArg(const Component& component) : object_(component.sceneObject()) {}
    template <class T>
    ObjectArg(const Handle<T>& handle) : ObjectArg(*handle) {}
    template <std::derived_from<Object> T>
    ObjectArg(T* pointer) : ObjectArg(Handle<T>(pointer)) {}

    SceneObject* operator->() const { return &object_; }
    SceneObject& operator*() const { return object_; }

private:
    SceneObject& object_;
};

/// Main thread only.
namespace SceneObjectExtender {

inline void Show(ObjectArg object) {
    object->SetActive(true);
}
inline void Hide(ObjectArg object) {
    object->SetActive(false);
}

/// A flag, or a function that gives one and is called once.
struct Condition {
    Condition(bool flag) : holds(flag) {}
    Condition(std::predicate auto test) : holds(test()) {}
    bool holds;
};

inline void ShowIf(ObjectArg object, Condition condition) {
    if (condition.holds) Show(object);
}
inline void HideIf(ObjectArg object, Condition condition) {
    if (condition.holds) Hide(object);
}
inline void ShowIfOrHide(ObjectArg object, Condition condition) {
    object->SetActive(condition.holds);
}

/// Under `parent`, at its origin, unturned and unscaled.
void SetParentZero(ObjectArg object, ObjectArg parent);

using Orvane::Destroy;

template <class T>
T& AddOrGetComponent(ObjectArg object) {
    auto* existing = object->GetComponent<T>();
    return existing ? *existing : object->AddComponent<T>();
}
Component& AddOrGetComponent(ObjectArg object, const TypeInfo& type);

inline bool IsInLayerMask(ObjectArg object, LayerMask layerMask) {
    return (Layers::MaskOf(object->layer()) & layerMask) != 0;
}

}  // namespace SceneObjectExtender

namespace ComponentExtender {

/// With `includChild`, also of every active object below.
void SetTag(const Component& com, const std::string& tag, bool includChild = false);

}  // namespace ComponentExtender
}  // namespace Orvane::Core
