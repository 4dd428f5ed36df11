#include "orvane/gameplay/actions/node.h"

#include "orvane/base/lifetime/on_scope_exit.h"

namespace Orvane {

Node& Node::Append(std::shared_ptr<IAction> action) {
    if (!action) throw NullError("A node cannot run a null action");
    actions_.push_back(std::move(action));
    return *this;
}

Node& Node::Append(const ActionList& actions) {
    for (const auto& action : actions) Append(action);
    return *this;
}

Node& Node::SetBegin(const Action<>& callBack) {
    onBegin_.Add(callBack);
    return *this;
}

Node& Node::SetFinish(const Action<>& callBack) {
    onFinish_.Add(callBack);
    return *this;
}

Node& Node::SetRepeat(int count) {
    repeatCount_ = count;
    return *this;
}

void Node::Run() {
    const auto self = shared_from_this();
    const auto before = pass_;
    onBegin_();
    if (pass_ == before) StartPass(false);
}

void Node::RunAgain() {
    StartPass(true);
}

void Node::Finish() {
    const auto self = shared_from_this();
    const auto before = pass_;
    onFinish_();
    // A callback that has run the node again, or disposed it, has decided for it.
    if (pass_ == before) Dispose();
}

void Node::Dispose() {
    const auto self = shared_from_this();
    DropPass();
    for (const auto& action : ActionList(actions_)) action->Dispose();
    OnDispose();
}

void Node::OnEnd() {
    if (repeatCount_ < endless) return;
    const bool isEndless = repeatCount_ == endless;
    if (!isEndless && !(repeatCount_ > 0 && ++curCount_ < repeatCount_)) return Finish();
    // Passes that take no frame would otherwise fill it for as long as they last.
    const bool isFrameFull = isEndless || passesInFrame_ >= mostPassesAFrame;
    if (isFrameFull && passFrame_ == Clock::frame()) {
        CreatCoroutine(RunAgainNextFrame(shared_from_this()));
    } else {
        RunAgain();
    }
}

Core::CoroutineModel Node::CreatCoroutine(Routine routine) {
    const auto place = routines_.size();
    const auto before = pass_;
    // The handle is listed before the first step, which may already pause or dispose the node.
    Scheduler::Start(routines_.emplace_back(), std::move(routine));
    return {pass_ == before ? routines_[place] : RoutineHandle()};
}

void Node::SetRoutinesPaused(bool isPaused) {
    for (const auto& routine : routines_) routine.SetPaused(isPaused);
}

Routine Node::RunAgainNextFrame(std::shared_ptr<Node> node) {
    co_yield nextFrame;
    node->RunAgain();
}

void Node::StartPass(bool resetsActions) {
    DropPass();
    isAnotherPassDue_ = true;
    // Passes that take no frame follow each other in the loop below, not deeper in the stack.
    if (isStartingPass_) return;

    const auto self = shared_from_this();
    isStartingPass_ = true;
    const OnScopeExit started([this] { isStartingPass_ = false; });
    while (std::exchange(isAnotherPassDue_, false)) {
        const auto current = pass_;
        if (std::exchange(resetsActions, true)) {
            for (std::size_t i = 0; i < actions_.size() && pass_ == current; ++i) {
                actions_[i]->Reset();
            }
        }
        const int frame = Clock::frame();
        passesInFrame_ = passFrame_ == frame ? passesInFrame_ + 1 : 1;
        passFrame_ = frame;
        if (pass_ == current) OnRun();
    }
}

void Node::DropPass() {
    ++pass_;
    isAnotherPassDue_ = false;
    for (const auto& routine : routines_) routine.Kill();
    routines_.clear();
}

}  // namespace Orvane
