#include "orvane/core/threads/thread_manager.h"

#include "orvane/core/logging/log_util.h"

namespace Orvane::TreadKit {

ORVANE_REGISTER(ThreadManager);

Core::AsyncProcess ThreadManager::Init(Core::AsyncProcess process) {
    // There is no culture to set: numbers and dates read and write one way on every thread.
    process.SetCompelete(true);
    return process;
}

std::shared_ptr<Thread> ThreadManager::Allocate(std::string_view threadName, Thread::Work action) {
    std::scoped_lock lock(poolMutex_);
    auto& thread = threadPool_[std::string(threadName)];
    if (!thread) thread = std::make_shared<Thread>(std::string(threadName), std::move(action));
    return thread;
}

std::shared_ptr<Thread> ThreadManager::Allocate(Thread::Work action) {
    return std::make_shared<Thread>("Unnamed", std::move(action));
}

std::shared_ptr<Thread> ThreadManager::GetThread(std::string_view threadName) const {
    std::unique_lock lock(poolMutex_);
    if (const auto* thread = threadPool_.Find(threadName)) return *thread;
    lock.unlock();
    Core::LogUtil::LogErrorFormat("ThreadSystem", "获取线程：{0} 失败", threadName);
    return nullptr;
}

void ThreadManager::DisposeThread(std::string_view threadName) {
    if (const auto thread = GetThread(threadName)) {
        std::unique_lock lock(poolMutex_);
        threadPool_.erase(threadName);
        lock.unlock();
        thread->Stop();
    }
}

void ThreadManager::DisposeAllThread() {
    std::unique_lock lock(poolMutex_);
    const auto threads = std::exchange(threadPool_, {});
    lock.unlock();
    for (const auto& [name, thread] : threads) thread->Stop();
}

void ThreadManager::DoActionInNewThread(Action<> action) {
    // Joined here: it has nothing to wait for.
    Allocate([&] { CallInMain(action); })->Start();
}

}  // namespace Orvane::TreadKit
