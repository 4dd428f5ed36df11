/*
 * Keeps one immortal queue of posted actions and the id of the main thread, which each RunPosted
 * sets to its caller.
 */
#include "orvane/engine/routines/main_thread.h"

#include <atomic>
#include <thread>

#include "orvane/base/lifetime/immortal.h"
#include "orvane/engine/routines/action_queue.h"

namespace Orvane::MainThread {
namespace {

struct Posted : ActionQueue {};

std::atomic<std::thread::id> mainThread = std::this_thread::get_id();

}  // namespace

void Post(Action<> action) {
    Immortal<Posted>().Push(std::move(action));
}

bool isCurrent() {
    return mainThread == std::this_thread::get_id();
}

void RunPosted() {
    // Stored before the drain, so that isCurrent is already true inside the posted actions.
    mainThread.store(std::this_thread::get_id(), std::memory_order_relaxed);
    Immortal<Posted>().Drain("An action posted to the main thread");
}

void DropPosted() {
    Immortal<Posted>().Clear();
}

}  // namespace Orvane::MainThread
