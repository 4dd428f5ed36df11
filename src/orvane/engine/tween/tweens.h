#pragma once

#include <optional>
#include <type_traits>
#include <vector>

#include "orvane/engine/scene/scene_object.h"
#include "orvane/engine/tween/tween.h"

/// The usual tweens.
namespace Orvane::Tweens {

/// Of anything that can be subtracted and scaled: a float, a vector, a colour.
template <class T>
Tween Between(T from, T to, float duration, std::type_identity_t<Action<T>> set) {
    auto apply = [=](float share) { set(share == 1 ? to : from + (to - from) * share); };
    return Tween::Start(duration, {set.tether(), apply});
}

/// Of a property, from the value that it has when the tween starts. The object is its target.
///
///     Tweens::Property(group, &CanvasGroup::alpha, &CanvasGroup::SetAlpha, 0, 0.25f);
template <class Target, class Getter,
          class T = std::remove_cvref_t<std::invoke_result_t<Getter, Target&>>>
Tween Property(Target& object, Getter get, auto set, std::type_identity_t<T> to, float duration) {
    auto apply = [&object, get, set, to, from = std::optional<T>()](float share) mutable {
        if (!from) from = std::invoke(get, object);
        std::invoke(set, object, share == 1 ? to : *from + (to - *from) * share);
    };
    return Tween::Start(duration, {&object, apply}).SetTarget(&object);
}

Tween Move(Transform& transform, Vector3 to, float duration);
Tween MoveLocal(Transform& transform, Vector3 to, float duration);
Tween Scale(Transform& transform, Vector3 to, float duration);

/// From where the transform is, straight through the world points in order, at an even pace.
Tween MoveAlong(Transform& transform, std::vector<Vector3> points, float duration);

}  // namespace Orvane::Tweens
