#include "orvane/core/threads/thread.h"

#include <utility>

#include <pthread.h>

#include "orvane/engine/host/log.h"

namespace Orvane::TreadKit {

Thread::~Thread() {
    Stop();
    // Only a thread that lets go of itself is still joinable here: it cannot join itself.
    if (thread_.joinable()) thread_.detach();
}

void Thread::Start() {
    if (isStarted_.exchange(true)) {
        throw InvalidOperationError("The thread " + name_ + " was started before");
    }
    std::scoped_lock lock(joinMutex_, mutex_);
    // Moved along, so that what the action holds is let go of when it ends, not with this object.
    thread_ = std::jthread([name = name_, run = std::move(work_.run),
                            hasEnded = hasEnded_](const std::stop_token& stop) {
        constexpr std::size_t longestSystemName = 15;
        pthread_setname_np(pthread_self(), name.substr(0, longestSystemName).c_str());
        Log::Guarded("The thread " + name, [&] { run(stop); });
        *hasEnded = true;
    });
    id_ = thread_.get_id();
    stop_ = thread_.get_stop_source();
}

void Thread::Stop() {
    {
        std::scoped_lock lock(mutex_);
        stop_.request_stop();
        if (id_ == std::this_thread::get_id()) return;
    }
    std::scoped_lock joining(joinMutex_);
    if (thread_.joinable()) thread_.join();
}

}  // namespace Orvane::TreadKit
