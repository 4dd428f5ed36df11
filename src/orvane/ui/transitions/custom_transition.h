#pragma once

#include <vector>

#include "orvane/engine/tween/tween_animation.h"
#include "orvane/services/time/time_task.h"
#include "orvane/ui/transitions/transition.h"

namespace Orvane::UIKit {

/// On the root of a panel's or a pop-up's template: plays its animations forwards to show, and
/// backwards to hide.
class CustomTransition : public Component, public ITransition {
public:
    std::vector<Handle<TweenAnimation>> animations;
    float enterDuration = 0;
    float exitDuration = 0.5f;

    /// Calls back 0.2 seconds of unscaled time before the duration is over, but no earlier than the
    /// next frame. Gives the duration.
    float DoTransition(ShowOrHide showOrHide, Action<> callBack = {});

    float duration() const override { return duration_; }
    /// Plays nothing: a custom transition needs its direction.
    Tween DoTransition() override { return {}; }
    void Kill() override;

protected:
    void OnDestroyed() override { Kill(); }

private:
    float duration_ = 0;
    TimeKit::TimeTask::Ptr timeTask_;

    ORVANE_DESCRIBE(CustomTransition, (Component), (animations, enterDuration, exitDuration));
};

class BaseCustomTransition : public CustomTransition {};

class UITransitionHelper : public Component {};

}  // namespace Orvane::UIKit
