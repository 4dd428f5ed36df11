#include "orvane/core/tasks/async_task.h"

#include "orvane/base/lifetime/immortal.h"
#include "orvane/core/logging/log_util.h"
#include "orvane/engine/routines/workers.h"

namespace Orvane::Core {
namespace {

struct SharedCancellation : std::stop_source {};

}  // namespace

Task<> AsyncExcuter::AsyncExecut(Action<> action, Action<> callBack) {
    const auto token = Immortal<SharedCancellation>().get_token();
    try {
        co_await Workers::Run(
            [action, token] {
                action();
                ThrowIfCancelled(token);
            },
            token);
    } catch (const CancelledError&) {
        co_return;
    }
    callBack();
}

void AsyncExcuter::Dispose() {
    Immortal<SharedCancellation>().request_stop();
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
