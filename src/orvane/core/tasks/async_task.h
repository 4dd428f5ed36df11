#pragma once

#include <memory>
#include <stop_token>
#include <string>
#include <vector>

#include "orvane/engine/routines/task.h"

namespace Orvane::Core {

/// Work on worker threads, under one cancellation switch for the whole process. Usable from any
/// thread.
namespace AsyncExcuter {

/// Runs `action` on a worker, where it must not touch the scene, and then `callBack` on the main
/// thread, where the task also ends. Cancellation ends it quietly, without the callback.
Task<> AsyncExecut(Action<> action, Action<> callBack = {});

/// Cancels for good: later calls run nothing, and the running actions' callbacks are skipped.
void Dispose();

}  // namespace AsyncExcuter

struct AsyncStep {
    std::string key;
    Delegate<Task<>()> Flow;
};

/// Named steps that run one after another. Main thread only.
class AsyncTask : public std::enable_shared_from_this<AsyncTask> {
public:
    static std::shared_ptr<AsyncTask> CreateAsyncTask();

    /// `flow` gives the step's task. It must not itself be a coroutine that captures.
    AsyncTask& AddStep(std::string key, Delegate<Task<>()> flow);

    /// Keeps this object alive while it runs. A step's error ends it and skips the rest.
    Task<> Run();

    /// For the steps to watch; Run itself does not.
    std::stop_token Token() const { return cts_.get_token(); }
    void Cancel() { cts_.request_stop(); }

    /// A self-test of fifteen seconds, which reports to the log.
    static Task<> Test();

private:
    AsyncTask() = default;

    std::stop_source cts_;
    std::vector<AsyncStep> steps_;
};

}  // namespace Orvane::Core
