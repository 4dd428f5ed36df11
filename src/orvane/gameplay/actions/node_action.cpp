#include "orvane/gameplay/actions/node_action.h"

#include <utility>

#include "orvane/base/lifetime/on_scope_exit.h"

namespace Orvane {

bool NodeAction::Execute(float delta) {
    if (isFinished_) return true;
    // A step of the new pass may run inside this one.
    const auto outer = std::exchange(stepResets_, resets_);
    const OnScopeExit stepped([this, outer] { stepResets_ = outer; });
    if (!hasBegun_) {
        hasBegun_ = true;
        OnBegin();
    }
    if (!isFinished_ && !IsOvertaken()) OnExecute(delta);
    if (isFinished_ && !IsOvertaken()) Finish();
    return !IsOvertaken() && (isFinished_ || isDisposed_);
}

void NodeAction::Reset() {
    hasBegun_ = isDisposed_ = isFinished_ = false;
    ++resets_;
    OnReset();
}

void NodeAction::SetFinished(bool isFinished) {
    if (!IsOvertaken()) isFinished_ = isFinished;
}

void NodeAction::Finish() {
    OnFinishCallBack();
    OnFinish();
}

void NodeAction::Dispose() {
    if (!std::exchange(isDisposed_, true)) OnDispose();
}

}  // namespace Orvane
