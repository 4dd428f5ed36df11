#pragma once

#include <memory>

#include "orvane/gameplay/actions/node_action.h"

namespace Orvane {

/// Calls back once, and is done in the same step.
class CustomAction : public NodeAction {
public:
    Action<> MAction;

    static std::shared_ptr<CustomAction> Allocate(Action<> action, bool autoRecyle = false);
    using NodeAction::SetFinished;

private:
    void OnReset() override { hasExecute_ = false; }
    void OnExecute(float dt) override;

    bool hasExecute_ = false;
};

/// Lasts a number of scaled seconds.
class DelayAction : public NodeAction {
public:
    float DelaySecends = 0;
    /// A double, in which a delay of hours still counts each step.
    double CurrentSecends = 0;
    /// Told the share of the delay that has passed, which may exceed 1 on the last step.
    Action<float> OnRunning;

    static std::shared_ptr<DelayAction> Allocate(float delayTime, Action<float> onRunning,
                                                 const Action<>& onFinishCallBack);
    static std::shared_ptr<DelayAction> Allocate(float delayTime,
                                                 const Action<>& onFinishCallBack = {});

private:
    void OnReset() override { CurrentSecends = 0; }
    void OnExecute(float dt) override;
    void OnDispose() override { OnRunning = {}; }
};

/// Lasts until its condition holds. One that is empty, or whose object is gone, never does.
class UntilAction : public NodeAction {
public:
    Delegate<bool()> Condition;

    static std::shared_ptr<UntilAction> Allocate(Delegate<bool()> condition,
                                                 const Action<>& callBack = {});

private:
    void OnExecute(float) override { SetFinished(Condition()); }
};

class EventAction {};

}  // namespace Orvane
