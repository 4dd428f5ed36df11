#pragma once

#include <stop_token>
#include <type_traits>

#include "orvane/base/lifetime/delegate.h"
#include "orvane/engine/routines/main_thread.h"
#include "orvane/engine/routines/task.h"

/// The pool of worker threads. What runs on them must not touch the scene.
namespace Orvane::Workers {

/// From any thread; nobody waits for it. An error is logged.
void Post(Action<> work);

/// Waits for all work that was posted, also when another thread joins at the same time. The pool
/// starts anew when it is needed again. Not from a worker, which raises an InvalidOperationError.
void Join();

/// Runs `work` on a worker, and completes on the main thread with its result or its error; with a
/// CancelledError, and without running it, when `token` is stopped before its turn.
/// From any thread.
template <class Work, class Result = std::invoke_result_t<Work&>>
Task<Result> Run(Work work, std::stop_token token = {}) {
    TaskSource<Result> source;
    auto task = source.task();
    // The source and an error travel there and back by moves, so that only the main thread ever
    // lets go of them. The error is posted only once its catch block has ended: ending it drops a
    // reference, and the last one must not fall on this thread while the main thread reads it.
    Post([work = std::move(work), source = std::move(source), token]() mutable {
        std::exception_ptr error;
        try {
            ThrowIfCancelled(token);
            if constexpr (std::is_void_v<Result>) {
                work();
                MainThread::Post([source = std::move(source)] { source.Complete(); });
            } else {
                auto result = work();
                MainThread::Post(
                    [source = std::move(source), result = std::move(result)]() mutable {
                        source.Complete(std::move(result));
                    });
            }
            return;
        } catch (...) {
            error = std::current_exception();
        }
        MainThread::Post(
            [source = std::move(source), error = std::move(error)] { source.Fail(error); });
    });
    return task;
}

}  // namespace Orvane::Workers
