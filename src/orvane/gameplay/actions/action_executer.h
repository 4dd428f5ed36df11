#pragma once

#include <memory>
#include <vector>

#include "orvane/gameplay/actions/basic_actions.h"
#include "orvane/gameplay/actions/node.h"

namespace Orvane {

/// Runs its first action only. Without one, its pass ends at once.
class SingleNode : public Node {
private:
    void OnRun() override;
    static Routine Step(std::shared_ptr<SingleNode> node);
};

/// Runs its actions one after another; the next begins in the frame in which the last one ended.
class QueueNode : public Node {
public:
    void Pause() override;
    void UnPause() override;

private:
    void OnRun() override;
    static Routine Step(std::shared_ptr<QueueNode> node);

    bool isPaused_ = false;
};

/// Runs all its actions at once. The pass ends when it has heard as many finishes as it has
/// actions, and so never without actions. A disposed action counts as finished.
class ParallelNode : public Node {
private:
    struct Branch {
        std::shared_ptr<IAction> action;
        Action<> listener;
        bool isCounted = false;
    };

    void OnRun() override;
    void OnDispose() override { UnRegistEvent(); }
    static Routine Step(std::shared_ptr<ParallelNode> node, std::size_t index);
    void OnActionFinishCallBack(std::size_t index);
    void EndIfComplete();
    void UnRegistEvent();

    std::vector<Branch> branches_;
    std::size_t finishCount_ = 0;
    bool isStepping_ = false;
};

/// Runs each action after its own delay from the start of the pass, which never ends without
/// actions.
class TimeLineNode : public Node {
public:
    /// A time that is no number counts as 0, as a delay of that length ends at once.
    TimeLineNode& Append(float time, std::shared_ptr<IAction> action);
    /// At time 0.
    TimeLineNode& Append(std::shared_ptr<IAction> action) override;
    using Node::Append;
    TimeLineNode& SetRepeat(int count) override;

private:
    void OnRun() override;
    static Routine Step(std::shared_ptr<TimeLineNode> node, std::size_t index);

    std::vector<float> times_;
    std::size_t runningCount_ = 0;
};

/// Each call makes a new node.
namespace ActionExecuter {

std::shared_ptr<Orvane::SingleNode> SingleNode();
std::shared_ptr<Orvane::QueueNode> QueueNode();
std::shared_ptr<Orvane::ParallelNode> ParallelNode();
std::shared_ptr<Orvane::TimeLineNode> TimeLineNode();

}  // namespace ActionExecuter
}  // namespace Orvane
