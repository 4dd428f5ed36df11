/*
 * Runs a node's actions in coroutines: OnRun starts the routines of a pass, each Step calls
 * Execute once a frame until it returns true, and OnEnd then lets the base node repeat or finish.
 * A Step holds its node by shared pointer and compares pass() with the value it began with,
 * because a callback inside Execute may restart or dispose the node, and a stale Step must not end
 * the new pass.
 */
#include "orvane/gameplay/actions/action_executer.h"

#include <cmath>

#include "orvane/base/lifetime/on_scope_exit.h"

namespace Orvane {

void SingleNode::OnRun() {
    CreatCoroutine(Step(Shared(this)));
}

Routine SingleNode::Step(std::shared_ptr<SingleNode> node) {
    const auto pass = node->pass();
    if (!node->MQueue().empty()) {
        auto* action = node->MQueue().front().get();
        while (!action->Execute(Clock::deltaTime())) co_yield nextFrame;
    }
    if (node->pass() == pass) node->OnEnd();
}

void QueueNode::Pause() {
    isPaused_ = hasRoutines();
    SetRoutinesPaused(true);
}

void QueueNode::UnPause() {
    isPaused_ = false;
    SetRoutinesPaused(false);
}

void QueueNode::OnRun() {
    isPaused_ = false;
    CreatCoroutine(Step(Shared(this)));
}

Routine QueueNode::Step(std::shared_ptr<QueueNode> node) {
    const auto pass = node->pass();
    // The size is read afresh, so an action appended during the pass still runs in it.
    for (std::size_t i = 0; i < node->MQueue().size(); ++i) {
        auto* action = node->MQueue()[i].get();
        while (!action->Execute(Clock::deltaTime())) co_yield nextFrame;
        if (node->pass() != pass) co_return;
        // A pause made by the action just ended takes hold when this routine next waits, so
        // without this yield the next action would begin first.
        if (node->isPaused_) co_yield nextFrame;
    }
    node->OnEnd();
}

void ParallelNode::OnRun() {
    UnRegistEvent();
    finishCount_ = 0;
    for (const auto& action : MQueue()) {
        // A finish that is being announced when a listener restarts the node still reaches the
        // listener of the pass that was given up.
        const Action<> listener(this, [this, index = branches_.size(), current = pass()] {
            if (pass() == current) OnActionFinishCallBack(index);
        });
        if (auto* known = dynamic_cast<NodeAction*>(action.get())) {
            known->OnFinishCallBack.Add(listener);
        }
        branches_.push_back({action, listener});
    }
    // All branches are listed by now, so if the first of three actions ends at once, 1 < 3 keeps
    // the pass open.
    const auto current = pass();
    for (std::size_t i = 0; i < branches_.size() && pass() == current; ++i) {
        CreatCoroutine(Step(Shared(this), i));
    }
}

Routine ParallelNode::Step(std::shared_ptr<ParallelNode> node, std::size_t index) {
    const auto pass = node->pass();
    auto* action = node->branches_[index].action.get();
    for (;;) {
        bool isDone = false;
        {
            node->isStepping_ = true;
            const OnScopeExit stepped([&node] { node->isStepping_ = false; });
            isDone = action->Execute(Clock::deltaTime());
        }
        // OnEnd can leave the pass number as it is, when it puts the next pass off by a frame or
        // stops without finishing; the emptied branches then show that this pass is over.
        if (node->pass() != pass || node->branches_.empty()) co_return;
        // An action that its listener has already counted has the flag set, and is not counted
        // again here.
        if (isDone && !std::exchange(node->branches_[index].isCounted, true)) ++node->finishCount_;
        node->EndIfComplete();
        if (isDone) co_return;
        co_yield nextFrame;
    }
}

void ParallelNode::OnActionFinishCallBack(std::size_t index) {
    if (index >= branches_.size()) return;  // An earlier listener has disposed the node.
    branches_[index].isCounted = true;
    ++finishCount_;
    // The next pass resets the actions, which must not happen in the middle of one's step.
    if (!isStepping_) EndIfComplete();
}

void ParallelNode::EndIfComplete() {
    if (finishCount_ < branches_.size()) return;
    // Cleared before OnEnd, which may start the next pass at once and fill branches_ again.
    UnRegistEvent();
    OnEnd();
}

void ParallelNode::UnRegistEvent() {
    for (const auto& branch : branches_) {
        if (auto* known = dynamic_cast<NodeAction*>(branch.action.get())) {
            known->OnFinishCallBack.Remove(branch.listener);
        }
    }
    branches_.clear();
}

TimeLineNode& TimeLineNode::Append(float time, std::shared_ptr<IAction> action) {
    // The base call raises for a null action, so it comes first: times_ gains no entry without an
    // action.
    Node::Append(std::move(action));
    times_.push_back(std::isnan(time) ? 0 : time);
    return *this;
}

// Node's list overload calls this for each action, which keeps times_ as long as the queue.
TimeLineNode& TimeLineNode::Append(std::shared_ptr<IAction> action) {
    return Append(0, std::move(action));
}

TimeLineNode& TimeLineNode::SetRepeat(int count) {
    Node::SetRepeat(count);
    return *this;
}

void TimeLineNode::OnRun() {
    runningCount_ = times_.size();
    for (std::size_t i = 0; i < times_.size(); ++i) CreatCoroutine(Step(Shared(this), i));
}

Routine TimeLineNode::Step(std::shared_ptr<TimeLineNode> node, std::size_t index) {
    const auto pass = node->pass();
    co_yield WaitSeconds(node->times_[index]);
    auto* action = node->MQueue()[index].get();
    while (!action->Execute(Clock::deltaTime())) co_yield nextFrame;
    // The pass is compared first, so a stale step leaves the new count alone. With three actions
    // the count goes 3, 2, 1, 0, and whichever ends last ends the pass.
    if (node->pass() == pass && --node->runningCount_ == 0) node->OnEnd();
}

std::shared_ptr<SingleNode> ActionExecuter::SingleNode() {
    // Qualified because the function's own name hides the class here.
    return std::make_shared<Orvane::SingleNode>();
}

std::shared_ptr<QueueNode> ActionExecuter::QueueNode() {
    return std::make_shared<Orvane::QueueNode>();
}

std::shared_ptr<ParallelNode> ActionExecuter::ParallelNode() {
    return std::make_shared<Orvane::ParallelNode>();
}

std::shared_ptr<TimeLineNode> ActionExecuter::TimeLineNode() {
    return std::make_shared<Orvane::TimeLineNode>();
}

}  // namespace Orvane
