/*
 * Carries a task from its start to its continuations. Finish and Then meet under the core's mutex,
 * so a continuation is either queued before the end or run after it, on the main thread. Until and
 * Delay build tasks from a routine that the scheduler polls once per frame.
 */
#include "orvane/engine/routines/task.h"

#include "orvane/engine/host/log.h"
#include "orvane/engine/routines/scheduler.h"

namespace Orvane {
namespace {

std::exception_ptr Cancellation() {
    return std::make_exception_ptr(CancelledError("The task was cancelled"));
}

struct DestroyCoroutine {
    void operator()(void* address) const {
        std::coroutine_handle<>::from_address(address).destroy();
    }
};

Routine Watch(TaskSource<> source, Delegate<bool()> condition, std::stop_token token) {
    try {
        // A requested stop ends the wait without asking the condition, and the check after it
        // turns that into an error. What the condition throws is raised here too, so both reach
        // Fail.
        co_yield WaitUntil([&] { return token.stop_requested() || condition(); });
        ThrowIfCancelled(token);
        source.Complete();
    } catch (...) {
        source.Fail(std::current_exception());
    }
}

}  // namespace

Detail::TaskCore::~TaskCore() {
    if (!error || isErrorTaken) return;
    try {
        std::rethrow_exception(error);
    } catch (const CancelledError&) {
        // Asked for, so no fault.
    } catch (...) {
        Log::Escaped("A task that nobody awaited");
    }
}

void Detail::TaskCore::Finish() {
    std::vector<Action<>> ready;
    {
        std::scoped_lock lock(mutex);
        isDone = true;
        ready.swap(continuations);
    }
    // Run outside the lock, as a continuation may call Then on this same core.
    for (const auto& continuation : ready) {
        Log::Guarded("The continuation of a task", continuation);
    }
}

void Detail::TaskCore::Abandon() {
    if (isDone) return;
    error = Cancellation();
    std::vector<Action<>> dropped;  // Let go of once the lock is.
    std::scoped_lock lock(mutex);
    isDone = true;
    dropped.swap(continuations);
}

void Detail::TaskCore::Then(Action<> continuation) {
    {
        std::scoped_lock lock(mutex);
        if (!isDone) return continuations.push_back(std::move(continuation));
    }
    if (!MainThread::isCurrent()) return MainThread::Post(std::move(continuation));
    continuation();
}

Action<> Detail::TaskFrame::Resumer(std::coroutine_handle<> coroutine) {
    // Owns the suspended coroutine, so an action that is dropped without being run still destroys
    // it.
    std::unique_ptr<void, DestroyCoroutine> suspended(coroutine.address());
    return [this, suspended = std::move(suspended)]() mutable {
        // The pin keeps the tied object alive while the coroutine runs. Ownership is released
        // before resuming, because from then on the coroutine must not be destroyed from here.
        if (std::shared_ptr<const void> pin; self.Pin(pin)) {
            return std::coroutine_handle<>::from_address(suspended.release()).resume();
        }
        core->error = Cancellation();
        core->Finish();
        suspended.reset();
    };
}

void ThrowIfCancelled(const std::stop_token& token) {
    if (token.stop_requested()) std::rethrow_exception(Cancellation());
}

Task<> Until(Delegate<bool()> condition, std::stop_token token) {
    const TaskSource<> source;
    // Start takes the first step at once, so a condition that already holds completes the source
    // before the task is returned.
    Scheduler::Start(Watch(source, std::move(condition), std::move(token)));
    return source.task();
}

Task<> Delay(float seconds, std::stop_token token) {
    return Until([wait = WaitSeconds(seconds)] { return wait.IsDone(); }, std::move(token));
}

}  // namespace Orvane
