#include "orvane/core/threads/thread.h"

#include <utility>

#include <pthread.h>

#include "orvane/engine/host/log.h"

namespace Orvane::TreadKit {

void Thread::Start() {
    if (std::exchange(isStarted_, true)) {
        throw InvalidOperationError("The thread " + name_ + " was started before");
    }
    thread_ = std::jthread([name = name_, run = work_.run](const std::stop_token& stop) {
        constexpr std::size_t longestSystemName = 15;
        pthread_setname_np(pthread_self(), name.substr(0, longestSystemName).c_str());
        Log::Guarded("The thread " + name, [&] { run(stop); });
    });
}

void Thread::Stop() {
    if (!thread_.joinable()) return;
    thread_.request_stop();
    if (thread_.get_id() == std::this_thread::get_id()) {
        thread_.detach();
    } else {
        thread_.join();
    }
}

}  // namespace Orvane::TreadKit
