/*
 * Steps an action through its begin, execute and finish hooks, and compares the reset count before
 * and after them, so that a hook that resets the action also ends the step.
 */
#include "orvane/gameplay/actions/node_action.h"

#include <utility>

namespace Orvane {

bool NodeAction::Execute(float delta) {
    if (isFinished_) return true;
    // A step of the new pass may run inside this one, and marks its own.
    const unsigned resets = resets_;
    const unsigned outer = std::exchange(stepMark_, resets + 1);
    try {
        if (!hasBegun_) {
            hasBegun_ = true;
            OnBegin();
        }
        if (!isFinished_ && resets_ == resets) OnExecute(delta);
    } catch (...) {
        stepMark_ = outer;
        throw;
    }
    stepMark_ = outer;
    if (resets_ != resets) return false;
    if (!isFinished_) return isDisposed_;
    Finish();
    // A finish hook may reset the action too, and then the new pass must not be reported as done.
    return resets_ == resets && (isFinished_ || isDisposed_);
}

void NodeAction::Reset() {
    hasBegun_ = isDisposed_ = isFinished_ = false;
    ++resets_;
    OnReset();
}

void NodeAction::Finish() {
    OnFinishCallBack();
    OnFinish();
}

void NodeAction::Dispose() {
    if (!std::exchange(isDisposed_, true)) OnDispose();
}

}  // namespace Orvane
