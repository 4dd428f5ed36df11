#include "orvane/core/threads/thread.h"

#include <utility>

#include <pthread.h>

#include "orvane/engine/host/log.h"

namespace Orvane::TreadKit {

void Thread::Start() {
    if (isStarted_.exchange(true)) {
        throw InvalidOperationError("The thread " + name_ + " was started before");
    }
    std::scoped_lock lock(mutex_);
    thread_ = std::jthread([name = name_, run = work_.run](const std::stop_token& stop) {
        constexpr std::size_t longestSystemName = 15;
        pthread_setname_np(pthread_self(), name.substr(0, longestSystemName).c_str());
        Log::Guarded("The thread " + name, [&] { run(stop); });
    });
}

void Thread::Stop() {
    std::unique_lock lock(mutex_);
    auto thread = std::move(thread_);
    lock.unlock();
    if (!thread.joinable()) return;
    thread.request_stop();
    if (thread.get_id() == std::this_thread::get_id()) {
        thread.detach();
    } else {
        thread.join();
    }
}

}  // namespace Orvane::TreadKit
