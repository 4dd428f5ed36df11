/*
 * Yielding a nested routine only records it as the frame's child; the scheduler steps into it, and
 * its error is rethrown here on resuming.
 */
#include "orvane/engine/routines/routine.h"

namespace Orvane {

void Routine::NestedAwaiter::await_suspend(std::coroutine_handle<>) {
    frame.isPlain = false;
    frame.Links().child = &nested.coroutine_.promise();
}

void Routine::NestedAwaiter::await_resume() const {
    if (!nested.coroutine_) return;
    if (auto error = nested.coroutine_.promise().TakeError()) std::rethrow_exception(error);
}

}  // namespace Orvane
