/*
 * Collects actions under a mutex and swaps the whole list out to run it, so an action may push
 * another, which waits for the next Drain.
 */
#include "orvane/engine/routines/action_queue.h"

#include <utility>

#include "orvane/engine/host/log.h"

namespace Orvane {

void ActionQueue::Push(Action<> action) {
    std::scoped_lock lock(mutex_);
    actions_.push_back(std::move(action));
}

void ActionQueue::Drain(std::string_view origin) {
    for (const auto& action : Take()) Log::Guarded(origin, action);
}

std::vector<Action<>> ActionQueue::Take() {
    std::scoped_lock lock(mutex_);
    return std::exchange(actions_, {});
}

}  // namespace Orvane
