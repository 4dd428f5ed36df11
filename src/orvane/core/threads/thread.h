#pragma once

#include <atomic>
#include <memory>
#include <mutex>
#include <stop_token>
#include <string>
#include <thread>

#include "orvane/base/lifetime/delegate.h"

namespace Orvane::TreadKit {

/// A thread that is made first and started later. It is stopped by request: a long action watches
/// its stop token. An error that escapes the action is logged. Usable from any thread.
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
    /// Stops it as Stop does; when the last holder is the action itself, it is let go to end alone.
    ~Thread();

    const std::string& name() const { return name_; }
    bool isStarted() const { return isStarted_; }
    /// Started, and its action has not returned yet.
    bool isRunning() const { return isStarted_ && !*hasEnded_; }

    /// Raises an InvalidOperationError the second time.
    void Start();

    /// Asks the action to end, and waits for that unless it is the action itself that asks, or the
    /// action of a thread that this one's action waits for, also through others: neither could end
    /// first. Every other caller waits, also one that comes while another is waiting. Asked before
    /// the start, it holds for the action from its start.
    void Stop();

private:
    std::string name_;
    Work work_;
    std::atomic<bool> isStarted_ = false;
    /// Also asked before the start, which the action then sees at once.
    std::stop_source stop_;
    /// Shared with the thread, which may outlive this object. Turns true once the action and what
    /// it holds are gone.
    std::shared_ptr<std::atomic<bool>> hasEnded_ = std::make_shared<std::atomic<bool>>(false);

    /// Guards `id_` and is never held for long: the action itself takes it to stop.
    std::mutex mutex_;
    std::thread::id id_;
    /// Held across the join, so that the action does not let go of the thread meanwhile.
    std::mutex joinMutex_;
    std::thread thread_;
};

}  // namespace Orvane::TreadKit
