/*
 * Takes actions from any thread and runs them in OnFrame, the timed ones once the game clock has
 * reached their time.
 */
#include "orvane/core/threads/main_thread_manager.h"

#include "orvane/engine/host/log.h"

namespace Orvane::TreadKit {

ORVANE_REGISTER(MainThreadManager);

void MainThreadManager::RunOnMainThread(Action<> action, float time) {
    // Negated so that a NaN time is queued at once too; in the list it would never be due.
    if (!(time > 0)) return actions_.Push(std::move(action));
    std::scoped_lock lock(delayedMutex_);
    delayed_.push_back({time, std::move(action)});
}

void MainThreadManager::OnFrame() {
    actions_.Drain("MainThreadManager");

    // Run only after the lock is released, since an action may itself call RunOnMainThread, which
    // takes the same mutex.
    std::vector<Action<>> due;
    {
        std::scoped_lock lock(delayedMutex_);
        const auto isDue = [](const DelayAction& entry) { return entry.time <= Clock::time(); };
        for (const auto& entry : delayed_) {
            if (isDue(entry)) due.push_back(entry.action);
        }
        std::erase_if(delayed_, isDue);
    }
    for (const auto& action : due) Log::Guarded("MainThreadManager", action);
}

}  // namespace Orvane::TreadKit
