#pragma once

#include <memory>

#include "orvane/base/lifetime/handle.h"

namespace Orvane::Core {

/// A loading screen that counts completed steps.
class ILoadingFlow {
public:
    virtual ~ILoadingFlow() = default;

    virtual int nowLoadedCount() const = 0;
    virtual int totalLoadingCount() const = 0;
    /// One more step has completed.
    virtual void UpdateProgress() = 0;

    /// Sets the number of steps expected, and gives the screen back as the T that it is.
    template <class T = ILoadingFlow>
    T& SetTotalLoading(int count) {
        OnSetTotalLoading(count);
        return dynamic_cast<T&>(*this);
    }

protected:
    virtual void OnSetTotalLoading(int count) = 0;
};

/// A display of a download's progress.
class IDownloadingFlow {
public:
    virtual ~IDownloadingFlow() = default;

    /// Bytes downloaded over bytes to download.
    virtual void UpdateProgress(float progress) = 0;
};

/// The start-up handshake: a manager's Init receives it and completes it, now or later, and a
/// routine waits for that with `co_yield manager.Init(process)`. Copies are the same process.
///
/// One process serves a whole sequence of steps, so a manager whose work ends later clears the flag
/// first. Main thread only.
class AsyncProcess {
public:
    AsyncProcess() = default;
    /// Every completion counts as a step on that screen, which must be a tracked object.
    explicit AsyncProcess(Handle<ILoadingFlow> loadingFlow) { state_->loadingFlow = loadingFlow; }

    bool IsDone() const { return state_->isDone; }
    /// Unlike SetCompelete, this does not count a step.
    void SetIsDone(bool isDone) const { state_->isDone = isDone; }
    void Reset() const { SetIsDone(false); }

    /// The screen hears of the step once the process is done, so that it may begin the next one.
    void SetCompelete(bool value) const {
        SetIsDone(value);
        if (value && state_->loadingFlow) state_->loadingFlow->UpdateProgress();
    }

    // Declared so that a move is a copy, and leaves a process that still works.
    AsyncProcess(const AsyncProcess&) = default;
    AsyncProcess& operator=(const AsyncProcess&) = default;

private:
    struct State {
        Handle<ILoadingFlow> loadingFlow;
        bool isDone = false;
    };

    std::shared_ptr<State> state_ = std::make_shared<State>();
};

}  // namespace Orvane::Core
