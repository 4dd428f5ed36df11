#pragma once

#include "orvane/base/lifetime/event.h"
#include "orvane/base/lifetime/tracked.h"

namespace Orvane {

/// A unit of work that a node steps once per frame. Main thread only.
class IAction {
public:
    virtual ~IAction() = default;

    virtual bool Disposed() const = 0;
    /// One step of `delta` seconds. True when the action is done.
    virtual bool Execute(float delta) = 0;
    virtual void Reset() = 0;
    virtual void Finish() = 0;
    virtual bool Finished() const = 0;
    virtual void Dispose() = 0;
};

/// Base of actions: override the hooks, and call SetFinished when the work is done.
class NodeAction : public IAction, public Tracked {
public:
    Event<> OnFinishCallBack;
    /// For the game's own use.
    bool autoRecyle = false;

    bool Disposed() const final { return isDisposed_; }
    bool Finished() const final { return isFinished_; }
    bool HasBegain() const { return hasBegun_; }

    /// A disposed action counts as done, without its finish. One that is reset during its own step,
    /// as when that restarts its node, ends the step there, fresh.
    bool Execute(float delta) final;
    /// Makes it fresh again, also after Dispose.
    void Reset() final;
    /// Announces the finish, but does not set Finished.
    void Finish() final;
    void Dispose() final;

protected:
    /// Ignored from a step that a reset has overtaken.
    void SetFinished(bool isFinished = true) {
        if (stepMark_ == 0 || stepMark_ == resets_ + 1) isFinished_ = isFinished;
    }

    virtual void OnReset() {}
    virtual void OnBegin() {}
    virtual void OnExecute(float /*dt*/) {}
    virtual void OnFinish() {}
    virtual void OnDispose() {}

private:
    bool isDisposed_ = false;
    bool isFinished_ = false;
    bool hasBegun_ = false;
    unsigned resets_ = 0;
    /// One more than the resets before the innermost step under way; 0 outside a step.
    unsigned stepMark_ = 0;
};

}  // namespace Orvane
