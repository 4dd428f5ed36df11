#include "orvane/core/tasks/async_task.h"

#include <mutex>

#include "orvane/base/lifetime/immortal.h"
#include "orvane/core/logging/log_util.h"
#include "orvane/engine/routines/workers.h"

namespace Orvane::Core {
namespace {

struct Executer {
    std::stop_source cancellationTokenSource;
    /// Serialises the starts of the workers, and nothing else.
    std::mutex lockObj;
};

Task<> StartWorker(Action<> action) {
    auto& executer = Immortal<Executer>();
    std::scoped_lock lock(executer.lockObj);
    const auto token = executer.cancellationTokenSource.get_token();
    return Workers::Run(
        [action = std::move(action), token] {
            action();
            ThrowIfCancelled(token);
        },
        token);
}

}  // namespace

Task<> AsyncExcuter::AsyncExecut(Action<> action, Action<> callBack) {
    // Started here, on the caller's thread; from the co_await on, this runs on the main thread.
    const auto worker = StartWorker(std::move(action));
    try {
        co_await worker;
    } catch (const CancelledError&) {
        co_return;
    }
    // Also when the work was done, but its end still waited for this frame.
    if (Immortal<Executer>().cancellationTokenSource.stop_requested()) co_return;
    callBack();
}

void AsyncExcuter::Dispose() {
    Immortal<Executer>().cancellationTokenSource.request_stop();
}

std::shared_ptr<AsyncTask> AsyncTask::CreateAsyncTask() {
    return std::shared_ptr<AsyncTask>(new AsyncTask);
}

AsyncTask& AsyncTask::AddStep(std::string key, Delegate<Task<>()> flow) {
    steps_.push_back({std::move(key), std::move(flow)});
    return *this;
}

Task<> AsyncTask::Run() {
    const auto self = shared_from_this();
    for (std::size_t i = 0; i < steps_.size(); ++i) {
        LogUtil::LogFormat("AsyncTask", "当前执行的步骤：{0}", steps_[i].key);
        co_await steps_[i].Flow();
    }
}

Task<> AsyncTask::Test() {
    const auto task = CreateAsyncTask();
    for (const auto* key : {"1", "2", "3"}) {
        task->AddStep(key, [token = task->Token()] { return Delay(5, token); });
    }
    co_await task->Run();
    LogUtil::Log("AsyncTask Test", "Test Success");
    task->Cancel();
    LogUtil::Log("AsyncTask Test", "Test Success");
}

}  // namespace Orvane::Core
