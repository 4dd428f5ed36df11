/*
 * Moves one property of the object between its own value and endValue, with a tween that is built
 * when first needed. Playing and restarting go through tween(), which reads the own value, keeps
 * it in ownValue_ and sets up the handle. From then on each step of the tween reaches Apply, which
 * mixes the two values and writes the result to the place that Read took it from.
 */
#include "orvane/engine/tween/tween_animation.h"

#include "orvane/engine/canvas/canvas_group.h"
#include "orvane/engine/canvas/graphic.h"

namespace Orvane {

ORVANE_REGISTER(TweenAnimation);

const Tween& TweenAnimation::tween() {
    // Read just once, since a later read would take a half-played value for the object's own. With
    // isFrom, Apply(0) puts the object at endValue right away, even before a delay.
    if (!ownValue_) {
        ownValue_ = Read();
        Apply(0);
    }
    if (!tween_) {
        // A killed tween still tells its progress, and a default-made handle tells 0.
        const float progress = tween_.progress();
        tween_ = Tween::Start(duration, {this, &TweenAnimation::Apply});
        tween_.SetEase(ease)
            .SetDelay(delay)
            .SetUnscaled(isUnscaled)
            .SetAutoKill(false)
            .RestAt(progress);
    }
    return tween_;
}

void TweenAnimation::OnCreated() {
    tween();
    if (playsWhenCreated) PlayForward();
}

Vector3 TweenAnimation::Read() const {
    switch (property) {
        case TweenedProperty::Position:
            if (const auto* rect = transform().asRect()) return {rect->anchoredPosition(), 0};
            return transform().localPosition();
        case TweenedProperty::Rotation: return transform().localEulerAngles();
        case TweenedProperty::Scale: return transform().localScale();
        case TweenedProperty::Alpha: break;
    }
    if (const auto* group = GetComponent<CanvasGroup>()) return Vector3(group->alpha());
    if (const auto* graphic = GetComponent<Graphic>()) return Vector3(graphic->color().a);
    throw InvalidOperationError(transform().path() + " has no canvas group or graphic to fade");
}

void TweenAnimation::Apply(float share) {
    // From 2 to 10, a share of 0.25 gives 4, or 8 with isFrom.
    const auto value = glm::mix(*ownValue_, endValue, isFrom ? 1 - share : share);
    switch (property) {
        case TweenedProperty::Position:
            if (auto* rect = transform().asRect()) return rect->SetAnchoredPosition(value);
            return transform().SetLocalPosition(value);
        case TweenedProperty::Rotation: return transform().SetLocalEulerAngles(value);
        case TweenedProperty::Scale: return transform().SetLocalScale(value);
        case TweenedProperty::Alpha:
            if (auto* group = GetComponent<CanvasGroup>()) return group->SetAlpha(value.x);
            if (auto* graphic = GetComponent<Graphic>()) graphic->SetAlpha(value.x);
    }
}

}  // namespace Orvane
