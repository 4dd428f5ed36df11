#pragma once

#include <atomic>
#include <mutex>
#include <stop_token>
#include <string>
#include <thread>

#include "orvane/base/lifetime/delegate.h"

namespace Orvane::TreadKit {

/// A thread that is made first and started later. It is stopped by request: a long action watches
/// its stop token. An error that escapes the action is logged.
class Thread {
public:
    /// An action with or without the token.
    struct Work {
        template <class F>
            requires std::invocable<F&> || std::invocable<F&, const std::stop_token&>
        Work(F action) {
            if constexpr (std::invocable<F&>) {
                run = [action = std::move(action)](const std::stop_token&) mutable { action(); };
            } else {
                run = std::move(action);
            }
        }

        Action<std::stop_token> run;
    };

    Thread(std::string name, Work work) : name_(std::move(name)), work_(std::move(work)) {}
    ~Thread() { Stop(); }

    const std::string& name() const { return name_; }
    bool isStarted() const { return isStarted_; }

    /// Raises an InvalidOperationError the second time.
    void Start();

    /// Asks the action to end, and waits for that unless it is the action itself that asks.
    void Stop();

private:
    std::string name_;
    Work work_;
    std::atomic<bool> isStarted_ = false;
    std::mutex mutex_;
    std::jthread thread_;
};

}  // namespace Orvane::TreadKit
