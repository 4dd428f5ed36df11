#include "orvane/gameplay/actions/node_action.h"

#include <utility>

namespace Orvane {

bool NodeAction::Execute(float delta) {
    if (isFinished_) return true;
    if (!hasBegun_) {
        hasBegun_ = true;
        OnBegin();
    }
    if (!isFinished_) OnExecute(delta);
    if (isFinished_) Finish();
    return isFinished_ || isDisposed_;
}

void NodeAction::Reset() {
    hasBegun_ = isDisposed_ = isFinished_ = false;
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
