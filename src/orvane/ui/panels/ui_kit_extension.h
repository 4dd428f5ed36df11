#pragma once

#include <memory>

#include "orvane/engine/scene/scene_object.h"

namespace Orvane::UIKit::UIKitExtension {

/// A panel's model, controller, view or view component as a T; null when it is none.
template <class T, class Part>
std::shared_ptr<T> As(const std::shared_ptr<Part>& part) {
    return std::dynamic_pointer_cast<T>(part);
}

template <class T, class Part>
Handle<T> As(const Handle<Part>& part) {
    return dynamic_cast<T*>(part.get());
}

template <std::derived_from<Component> T>
T& LocalScaleIdentity(T& component) {
    component.transform().SetLocalScale(Vector3(1));
    return component;
}

}  // namespace Orvane::UIKit::UIKitExtension
