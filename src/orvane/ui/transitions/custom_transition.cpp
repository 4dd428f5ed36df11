/*
 * Plays a view's entry or exit on a list of tween animations, and lets a timer, not the
 * animations, decide when it is over. DoTransition first kills what still runs; after that, the
 * timer's end or Kill clears timeTask_ and onInterrupted.
 */
#include "orvane/ui/transitions/custom_transition.h"

#include "orvane/core/logging/log_util.h"

namespace Orvane::UIKit {

ORVANE_REGISTER(CustomTransition);
ORVANE_REGISTER(BaseCustomTransition);
ORVANE_REGISTER(UITransitionHelper);

float CustomTransition::DoTransition(ShowOrHide showOrHide, Action<> callBack) {
    Kill();
    const bool isShow = showOrHide == ShowOrHide::Show;
    duration_ = isShow ? enterDuration : exitDuration;
    for (const auto& animation : animations) {
        if (animation) isShow ? animation->PlayForward() : animation->PlayBackwards();
    }
    if (duration_ == 0)
        Core::LogUtil::LogError("CustomTransition", "过度动画的时长=0，检查UI设置是否正常");

    const auto end = [this, callBack = std::move(callBack)] {
        // Both are cleared before the callback, since it may start the next transition, whose
        // timer and handler must stay.
        onInterrupted = nullptr;
        timeTask_ = nullptr;
        callBack();
    };
    // With the default exitDuration the timer runs for 0.5 - 0.2 = 0.3 seconds.
    timeTask_ = TimeKit::TimeTask::Allocate(duration_ - 0.2f)
                    ->SetIgnoreTimeScale(true)
                    ->AddEndListener({this, end})
                    ->Start();
    return duration_;
}

void CustomTransition::Kill() {
    for (const auto& animation : animations) {
        if (animation) animation->Kill();
    }
    if (const auto timer = std::exchange(timeTask_, nullptr)) timer->Stop();
    // Taken out before the call, so a handler that kills again is not run twice.
    std::exchange(onInterrupted, nullptr)();
}

}  // namespace Orvane::UIKit
