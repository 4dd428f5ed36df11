/*
 * Builds the basic actions as shared objects and steps the callback and delay kinds, which report
 * their end through SetFinished.
 */
#include "orvane/gameplay/actions/basic_actions.h"

#include <utility>

namespace Orvane {

std::shared_ptr<CustomAction> CustomAction::Allocate(Action<> action, bool autoRecyle) {
    auto made = std::make_shared<CustomAction>();
    made->MAction = std::move(action);
    made->autoRecyle = autoRecyle;
    return made;
}

void CustomAction::OnExecute(float) {
    // The flag is set before the call, so a callback that raises is not called again until OnReset
    // clears it.
    if (!std::exchange(hasExecute_, true)) MAction();
    SetFinished();
}

std::shared_ptr<DelayAction> DelayAction::Allocate(float delayTime, Action<float> onRunning,
                                                   const Action<>& onFinishCallBack) {
    auto made = Allocate(delayTime, onFinishCallBack);
    made->OnRunning = std::move(onRunning);
    return made;
}

std::shared_ptr<DelayAction> DelayAction::Allocate(float delayTime,
                                                   const Action<>& onFinishCallBack) {
    auto made = std::make_shared<DelayAction>();
    made->DelaySecends = delayTime;
    made->OnFinishCallBack.Add(onFinishCallBack);
    return made;
}

void DelayAction::OnExecute(float dt) {
    CurrentSecends += dt;
    // A delay of no length is over as soon as any time has passed.
    const auto share =
        static_cast<float>(DelaySecends > 0 ? CurrentSecends / DelaySecends : CurrentSecends > 0);
    // With a delay of 2, 1.5 passed and a step of 0.75, the share is 2.25 / 2 = 1.125, which ends
    // the delay.
    SetFinished(share >= 1);
    // Called last, so nothing here overwrites what the callback changes.
    OnRunning(share);
}

std::shared_ptr<UntilAction> UntilAction::Allocate(Delegate<bool()> condition,
                                                   const Action<>& callBack) {
    auto made = std::make_shared<UntilAction>();
    // Only stored here; it is first asked when the action is stepped.
    made->Condition = std::move(condition);
    made->OnFinishCallBack.Add(callBack);
    return made;
}

}  // namespace Orvane
