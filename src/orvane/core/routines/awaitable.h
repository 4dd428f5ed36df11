#pragma once

#include <exception>
#include <memory>

#include "orvane/core/routines/coroutine_mgr.h"
#include "orvane/engine/routines/task.h"

namespace Orvane::AsyncKit {

template <class T>
class Awaiter;

/// The result of a routine, for a Task to co_await or another routine to co_yield. Copies are the
/// same awaitable. Main thread only.
template <class T>
class Awaitable {
public:
    /// Runs `routine`, which sets the result or the error; its end completes the awaitable. So does
    /// an error that escapes it, which becomes the awaitable's.
    void StartCoroutine(Routine routine) const {
        Core::CoroutineRunner::Instance().StartRoutine(RunToEnd(state_, std::move(routine)));
    }

    bool IsCompleted() const { return state_->isCompleted; }
    bool IsDone() const { return IsCompleted(); }
    const T& Result() const { return state_->result; }
    std::exception_ptr Exception() const { return state_->exception; }

    /// These only store.
    void SetResult(T result) const { state_->result = std::move(result); }
    void SetException(std::exception_ptr error) const { state_->exception = std::move(error); }

    Awaiter<T> operator co_await() const { return Awaiter<T>(*this); }

private:
    struct State {
        bool isCompleted = false;
        T result{};
        std::exception_ptr exception;
    };

    static Routine RunToEnd(std::shared_ptr<State> state, Routine routine) {
        try {
            co_yield std::move(routine);
        } catch (...) {
            state->exception = std::current_exception();
        }
        state->isCompleted = true;
    }

    std::shared_ptr<State> state_ = std::make_shared<State>();
};

template <class T>
class Awaiter {
public:
    explicit Awaiter(Awaitable<T> awaitable) : awaitable_(std::move(awaitable)) {}

    bool IsCompleted() const { return awaitable_.IsCompleted(); }

    /// Raises the awaitable's error when it holds one.
    T GetResult() const {
        if (const auto error = awaitable_.Exception()) std::rethrow_exception(error);
        return awaitable_.Result();
    }

    /// Checks now and then once per frame, and calls `continuation` once.
    void OnCompleted(Action<> continuation) const {
        Core::CoroutineRunner::Instance().StartRoutine(Watch(awaitable_, std::move(continuation)));
    }

    bool await_ready() const { return IsCompleted(); }
    template <std::derived_from<Detail::TaskFrame> Promise>
    void await_suspend(std::coroutine_handle<Promise> waiter) const {
        OnCompleted(waiter.promise().Resumer(waiter));
    }
    T await_resume() const { return GetResult(); }

private:
    static Routine Watch(Awaitable<T> awaitable, Action<> continuation) {
        co_yield awaitable;
        continuation();
    }

    Awaitable<T> awaitable_;
};

namespace AwaitableExtensions {

template <class T>
Awaiter<T> GetAwaiter(Awaitable<T> awaitable) {
    return Awaiter<T>(std::move(awaitable));
}

}  // namespace AwaitableExtensions
}  // namespace Orvane::AsyncKit
