#include "orvane/core/scene/scene_object_extender.h"

#include "orvane/core/scene/transform_extender.h"

namespace Orvane::Core {

void SceneObjectExtender::SetParentZero(ObjectArg object, ObjectArg parent) {
    TransformExtender::SetParentZero(object->transform(), parent);
}

Component& SceneObjectExtender::AddOrGetComponent(ObjectArg object, const TypeInfo& type) {
    auto* existing = object->GetComponent(type);
    return existing ? *existing : object->AddComponent(ComponentType::Of(type));
}

void ComponentExtender::SetTag(const Component& com, const std::string& tag, bool includChild) {
    if (!includChild) return com.sceneObject().SetTag(tag);
    com.sceneObject().VisitBranch(false, [&](SceneObject& object) { object.SetTag(tag); });
}

}  // namespace Orvane::Core
