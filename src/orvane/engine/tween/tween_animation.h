#pragma once

#include <optional>

#include "orvane/engine/tween/tweens.h"

namespace Orvane {

enum class TweenedProperty {
    /// The local position; of a rectangle, the anchored one.
    Position,
    Rotation,
    Scale,
    /// Of the object's canvas group, or else of its graphic. The value is x.
    Alpha,
};
ORVANE_DESCRIBE_ENUM(TweenedProperty, Position, Rotation, Scale, Alpha)

/// A tween that a template declares, between the value that its object has when the animation is
/// first needed and `endValue`. It can be played any number of times, in both directions.
class TweenAnimation : public Component {
public:
    TweenedProperty property = TweenedProperty::Scale;
    Vector3 endValue;
    /// Turns it around: the object starts out at `endValue`, and plays to its own value.
    bool isFrom = false;
    float duration = 0.3f;
    float delay = 0;
    Ease ease = defaultEase;
    bool isUnscaled = true;
    bool playsWhenCreated = false;

    /// After a kill, a new one that rests where the old one stopped.
    const Tween& tween();

    void PlayForward() { tween().PlayForward(); }
    void PlayBackwards() { tween().PlayBackwards(); }
    void Restart() { tween().Restart(); }
    void Kill() { tween_.Kill(); }

protected:
    void OnCreated() override;

private:
    Vector3 Read() const;
    void Apply(float share);

    std::optional<Vector3> ownValue_;
    Tween tween_;

    ORVANE_DESCRIBE(TweenAnimation, (Component),
                    (property, endValue, isFrom, duration, delay, ease, isUnscaled,
                     playsWhenCreated));
};

}  // namespace Orvane
