#pragma once

#include <memory>
#include <vector>

#include "orvane/core/routines/coroutine_mgr.h"
#include "orvane/gameplay/actions/node_action.h"

namespace Orvane {

using ActionList = std::vector<std::shared_ptr<IAction>>;

class INode {
public:
    virtual ~INode() = default;

    virtual INode& Append(std::shared_ptr<IAction> action) = 0;
    virtual INode& Append(const ActionList& actions) = 0;
    virtual INode& SetBegin(const Action<>& callBack) = 0;
    virtual INode& SetFinish(const Action<>& callBack) = 0;
    virtual void Run() = 0;
    virtual void Pause() = 0;
    virtual void UnPause() = 0;
    virtual void Dispose() = 0;
};

class IRepeat {
public:
    virtual ~IRepeat() = default;

    virtual int RepeatCount() const = 0;
    virtual int CurCount() const = 0;
    virtual void RunAgain() = 0;
    virtual INode& SetRepeat(int count) = 0;
};

/// Runs its actions in passes, and disposes them when it finishes. Always shared: while it runs it
/// keeps itself alive. Any of its callbacks may dispose it. Main thread only.
class Node : public INode, public IRepeat, public std::enable_shared_from_this<Node> {
public:
    static constexpr int endless = -1;
    /// Passes that take no frame follow each other at once, up to this many in one frame; the rest
    /// go on in the next. An endless node runs one such pass a frame.
    static constexpr int mostPassesAFrame = 100'000;

    /// Raises a NullError for a null action.
    Node& Append(std::shared_ptr<IAction> action) override;
    Node& Append(const ActionList& actions) override;
    /// These two add to the callbacks that are there.
    Node& SetBegin(const Action<>& callBack) override;
    Node& SetFinish(const Action<>& callBack) override;

    /// The passes in all, where 0 is one too, or `endless`. With less than that the node stops
    /// after one pass, without finishing.
    Node& SetRepeat(int count) override;
    int RepeatCount() const override { return repeatCount_; }
    /// The counted passes that have ended. Never reset.
    int CurCount() const override { return curCount_; }

    /// The first step runs inside these calls. A pass that is under way is given up.
    void Run() override;
    void RunAgain() override;
    void Pause() override {}
    void UnPause() override {}
    /// Calls the finish callbacks, then disposes, unless one of them has run the node again.
    void Finish();
    void Dispose() override;

protected:
    /// Starts the routines of one pass.
    virtual void OnRun() = 0;
    virtual void OnDispose() {}
    /// For the kind of node to call when its pass is complete.
    void OnEnd();

    /// The routine is killed with the current pass.
    Core::CoroutineModel CreatCoroutine(Routine routine);
    void SetRoutinesPaused(bool isPaused);
    bool hasRoutines() const { return !routines_.empty(); }

    /// Changes when a pass is given up. A routine compares it after every call into the game,
    /// since killing it takes effect only when it next waits.
    unsigned pass() const { return pass_; }
    const ActionList& MQueue() const { return actions_; }

    template <class Kind>
    std::shared_ptr<Kind> Shared(Kind* self) {
        return {shared_from_this(), self};
    }

private:
    static Routine RunAgainNextFrame(std::shared_ptr<Node> node);
    void StartPass(bool resetsActions);
    void DropPass();

    Event<> onBegin_;
    Event<> onFinish_;
    ActionList actions_;
    std::vector<RoutineHandle> routines_;
    int repeatCount_ = 0;
    int curCount_ = 0;
    unsigned pass_ = 0;
    int passFrame_ = 0;
    /// Begun in passFrame_.
    int passesInFrame_ = 0;
    bool isStartingPass_ = false;
    bool isAnotherPassDue_ = false;
};

}  // namespace Orvane
