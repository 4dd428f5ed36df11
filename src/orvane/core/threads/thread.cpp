#include "orvane/core/threads/thread.h"

#include <utility>

#include <pthread.h>

#include "orvane/base/lifetime/immortal.h"
#include "orvane/base/lifetime/on_scope_exit.h"
#include "orvane/base/lifetime/waits.h"
#include "orvane/base/text/utf8.h"
#include "orvane/engine/host/log.h"

namespace Orvane::TreadKit {
namespace {

/// A thread is known here by its end flag, which lives as long as the object or its action.
using Key = const std::atomic<bool>*;

/// The thread whose action runs on this one; null on threads that no Thread made.
thread_local Key ownThread = nullptr;

/// Which thread's action waits for which thread to end; threads may still be stopped at exit.
Waits<Key>& TheWaits() {
    return Immortal<Waits<Key>>();
}

}  // namespace

Thread::~Thread() {
    Stop();
    // Only a thread that lets go of itself, or one that its action waits for, can still be
    // joinable here: neither could wait for it.
    if (thread_.joinable()) thread_.detach();
}

void Thread::Start() {
    if (isStarted_.exchange(true)) {
        throw InvalidOperationError("The thread " + name_ + " was started before");
    }
    std::scoped_lock lock(joinMutex_, mutex_);
    try {
        thread_ = std::thread([name = name_, run = std::move(work_.run), stop = stop_.get_token(),
                               hasEnded = hasEnded_]() mutable {
            ownThread = hasEnded.get();
            constexpr std::size_t longestSystemName = 15;
            pthread_setname_np(pthread_self(),
                               std::string(Utf8::Shortened(name, longestSystemName)).c_str());
            Log::Guarded("The thread " + name, [&] { run(stop); });
            // What the action holds goes first, so that whoever hears of the end may free it.
            run = {};
            *hasEnded = true;
            hasEnded->notify_all();
        });
    } catch (...) {
        *hasEnded_ = true;  // The action never runs, so nobody may wait for it.
        throw;
    }
    id_ = thread_.get_id();
}

void Thread::Stop() {
    stop_.request_stop();
    std::unique_lock lock(mutex_);
    if (id_ == std::this_thread::get_id()) {
        // Let go of it, unless another caller is joining it already; the others wait for its end.
        const std::unique_lock joining(joinMutex_, std::try_to_lock);
        if (joining && thread_.joinable()) thread_.detach();
        return;
    }
    lock.unlock();
    // An action that this thread's action waits for to end cannot end first.
    const Key waiter = ownThread;
    if (waiter && !TheWaits().Begin(waiter, hasEnded_.get())) return;
    const OnScopeExit waited([&] {
        if (waiter) TheWaits().End(waiter, hasEnded_.get());
    });
    {
        const std::scoped_lock joining(joinMutex_);
        if (thread_.joinable()) thread_.join();
    }
    if (isStarted_) hasEnded_->wait(false);
}

}  // namespace Orvane::TreadKit
