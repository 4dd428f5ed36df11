#pragma once

#include <memory>
#include <mutex>
#include <string_view>
#include <vector>

#include "orvane/core/managers/scene_singleton.h"
#include "orvane/core/threads/thread.h"
#include "orvane/engine/routines/action_queue.h"

namespace Orvane::TreadKit {

namespace ThreadName {
inline constexpr std::string_view ReciveThread = "ReciveThread";
inline constexpr std::string_view HandMessageThread = "HandMessageThread";
inline constexpr std::string_view UIThread = "UIThread";
}  // namespace ThreadName

/// Keeps threads by name, and runs on the main thread what they hand over.
/// Usable from any thread, once the main thread has made the manager.
class ThreadManager : public Core::SceneSingleton<ThreadManager> {
public:
    using SceneSingleton::Init;
    Core::AsyncProcess Init(Core::AsyncProcess process) override;
    /// Stops and joins the pooled threads.
    void Dispose() override { DisposeAllThread(); }

    /// The pooled thread of that name; a new one, not started, runs `action`.
    std::shared_ptr<Thread> Allocate(std::string_view threadName, Thread::Work action);
    /// Not pooled and not started. Letting go of it waits for nothing: it runs on, and is stopped
    /// and joined by DisposeAllThread.
    std::shared_ptr<Thread> Allocate(Thread::Work action);

    /// Logs an error and gives null for a name that is not pooled.
    std::shared_ptr<Thread> GetThread(std::string_view threadName) const;
    /// Stops the thread and waits for it, unless called from it. A thread of that name that another
    /// caller is disposing is waited for too, also beside a new one in the pool; a name that is
    /// neither pooled nor being disposed logs an error.
    void DisposeThread(std::string_view threadName);
    /// Stops and waits for the pooled threads, those being disposed and the unpooled ones.
    void DisposeAllThread();

    /// From any thread; the action runs at the next frame's drain.
    void CallInMain(Action<> action) { waitForMain_.Push(std::move(action)); }
    /// The new thread only hands the action back: it runs on the main thread.
    void DoActionInNewThread(Action<> action);

protected:
    void OnFrame() override { waitForMain_.Drain("ThreadManager"); }

private:
    using Threads = std::vector<std::shared_ptr<Thread>>;

    /// Waits for each, then lets go of those that have ended.
    void Join(const Threads& threads);
    /// Under the lock: those that ended and that nobody else holds, for the caller to let go of
    /// after the lock.
    Threads TakeEnded();

    ActionQueue waitForMain_;
    /// Never held while a thread is joined, for that thread may be using the pool.
    mutable std::mutex poolMutex_;
    OrderedMap<std::string, std::shared_ptr<Thread>> threadPool_;
    /// Out of the pool, or out of `unpooled_`, and not yet ended.
    Threads stopping_;
    /// Made by Allocate(action), until they have ended and have no other holder.
    Threads unpooled_;
};

}  // namespace Orvane::TreadKit
