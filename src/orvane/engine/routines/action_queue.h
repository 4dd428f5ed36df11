#pragma once

#include <mutex>
#include <string_view>
#include <vector>

#include "orvane/base/lifetime/delegate.h"

namespace Orvane {

/// Actions that any thread hands to the one thread that drains them.
class ActionQueue {
public:
    void Push(Action<> action);

    /// Runs, in order and outside the lock, what was pushed before the call. An action that raises
    /// is logged under `origin`, and the others still run.
    void Drain(std::string_view origin);

    void Clear() { Take(); }

private:
    std::vector<Action<>> Take();

    std::mutex mutex_;
    std::vector<Action<>> actions_;
};

}  // namespace Orvane
