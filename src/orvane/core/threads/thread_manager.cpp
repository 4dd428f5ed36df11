#include "orvane/core/threads/thread_manager.h"

#include <algorithm>
#include <iterator>

#include "orvane/core/logging/log_util.h"

namespace Orvane::TreadKit {

ORVANE_REGISTER(ThreadManager);

namespace {

void LogMissing(std::string_view threadName) {
    Core::LogUtil::LogErrorFormat("ThreadSystem", "获取线程：{0} 失败", threadName);
}

}  // namespace

Core::AsyncProcess ThreadManager::Init(Core::AsyncProcess process) {
    // There is no culture to set: numbers and dates read and write one way on every thread.
    process.SetCompelete(true);
    return process;
}

std::shared_ptr<Thread> ThreadManager::Allocate(std::string_view threadName, Thread::Work action) {
    Threads ended;  // Let go of after the lock.
    std::scoped_lock lock(poolMutex_);
    ended = TakeEnded();
    auto& thread = threadPool_[std::string(threadName)];
    if (!thread) thread = std::make_shared<Thread>(std::string(threadName), std::move(action));
    return thread;
}

std::shared_ptr<Thread> ThreadManager::Allocate(Thread::Work action) {
    auto thread = std::make_shared<Thread>("Unnamed", std::move(action));
    Threads ended;
    std::scoped_lock lock(poolMutex_);
    ended = TakeEnded();
    unpooled_.push_back(thread);
    return thread;
}

std::shared_ptr<Thread> ThreadManager::GetThread(std::string_view threadName) const {
    std::unique_lock lock(poolMutex_);
    if (const auto* thread = threadPool_.Find(threadName)) return *thread;
    lock.unlock();
    LogMissing(threadName);
    return nullptr;
}

void ThreadManager::DisposeThread(std::string_view threadName) {
    Threads threads;
    std::unique_lock lock(poolMutex_);
    const auto ended = TakeEnded();  // Let go of with `threads`, after the lock.
    // Also those of that name that another caller is disposing, beside a new one in the pool.
    std::ranges::copy_if(stopping_, std::back_inserter(threads),
                         [&](const auto& thread) { return thread->name() == threadName; });
    if (const auto* pooled = threadPool_.Find(threadName)) {
        threads.push_back(*pooled);
        stopping_.push_back(*pooled);
        threadPool_.erase(threadName);
    }
    lock.unlock();
    if (threads.empty()) return LogMissing(threadName);
    Join(threads);
}

void ThreadManager::DisposeAllThread() {
    std::unique_lock lock(poolMutex_);
    for (auto& [name, thread] : std::exchange(threadPool_, {})) stopping_.push_back(thread);
    std::ranges::move(std::exchange(unpooled_, {}), std::back_inserter(stopping_));
    const auto threads = stopping_;
    lock.unlock();
    Join(threads);
}

void ThreadManager::Join(const Threads& threads) {
    for (const auto& thread : threads) thread->Stop();
    // One that was asked from its own action runs on, for another caller to wait for.
    std::scoped_lock lock(poolMutex_);
    std::erase_if(stopping_, [&](const auto& thread) {
        return !thread->isRunning() && std::ranges::find(threads, thread) != threads.end();
    });
}

ThreadManager::Threads ThreadManager::TakeEnded() {
    Threads ended;
    for (auto* threads : {&stopping_, &unpooled_}) {
        // Held here alone: letting go of it joins it at once, since its action has returned.
        const auto [first, last] = std::ranges::partition(*threads, [](const auto& thread) {
            return thread.use_count() > 1 || thread->isRunning();
        });
        std::ranges::move(first, last, std::back_inserter(ended));
        threads->erase(first, last);
    }
    return ended;
}

void ThreadManager::DoActionInNewThread(Action<> action) {
    // Waited for, since it only queues: so the action runs at the next drain.
    const auto thread = Allocate([&] { CallInMain(action); });
    thread->Start();
    thread->Stop();
}

}  // namespace Orvane::TreadKit
