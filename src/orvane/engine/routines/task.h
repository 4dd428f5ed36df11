#pragma once

#include <atomic>
#include <coroutine>
#include <exception>
#include <memory>
#include <mutex>
#include <optional>
#include <stop_token>
#include <type_traits>
#include <variant>

#include "orvane/base/lifetime/event.h"
#include "orvane/engine/routines/main_thread.h"
#include "orvane/engine/routines/routine.h"

namespace Orvane {

template <class T>
class Task;

namespace Detail {

/// Finished on the main thread; waited for from any thread.
struct TaskCore {
    /// Logs an error that nobody took.
    ~TaskCore();

    /// Runs the continuations outside the lock. Main thread only.
    void Finish();
    /// Nobody is left to finish the task: lets go of those who wait for it, without running them.
    void Abandon();
    /// Keeps `continuation` for the finish; once done, runs it now on the main thread, or posts it
    /// there from another.
    void Then(Action<> continuation);

    /// Set last, so that whoever sees it also sees the outcome.
    std::atomic<bool> isDone = false;
    std::atomic<bool> isErrorTaken = false;
    std::exception_ptr error;
    std::mutex mutex;
    /// Under `mutex`, with the turn of `isDone` to true.
    std::vector<Action<>> continuations;
};

template <class T>
struct TaskState : TaskCore {
    std::optional<std::conditional_t<std::is_void_v<T>, std::monostate, T>> result;
};

/// The part of a task's promise that does not depend on its result.
struct TaskFrame {
    /// The one way in which a suspended task goes on: unless its object is gone, which cancels it.
    /// The action owns the coroutine until it is called.
    Action<> Resumer(std::coroutine_handle<> coroutine);

    TaskCore* core = nullptr;
    Tether self;
};

}  // namespace Detail

/// The end of a task that a callback completes. Copies share the task, and the first outcome
/// counts. When the last copy goes without one, so do the tasks that wait. Main thread only.
template <class T = void>
class TaskSource {
public:
    Task<T> task() const { return Task<T>(producer_->state); }

    void Complete(auto&&... result) const {
        const auto state = producer_->state;
        if (state->isDone) return;
        state->result.emplace(std::forward<decltype(result)>(result)...);
        state->Finish();
    }

    void Fail(std::exception_ptr error) const {
        const auto state = producer_->state;
        if (state->isDone) return;
        state->error = std::move(error);
        state->Finish();
    }

private:
    friend class Task<T>;

    struct Producer {
        ~Producer() { state->Abandon(); }
        std::shared_ptr<Detail::TaskState<T>> state = std::make_shared<Detail::TaskState<T>>();
    };

    std::shared_ptr<Producer> producer_ = std::make_shared<Producer>();
};

/// A result to come, and the coroutine that awaits other tasks to get it. It starts at once and
/// runs to its end whether or not anybody keeps it; an error that nobody takes is logged.
/// A routine waits for one with co_yield.
///
/// A task that is a method of a tracked or shared object is cancelled with that object. Take
/// parameters by value, and never use a capturing lambda as the body.
///
/// It is finished on the main thread. Any thread may wait for it (IsDone, Get, Then, co_await), and
/// what waits goes on on the main thread: a coroutine started on another thread moves there at its
/// first co_await.
template <class T = void>
class Task {
    using State = Detail::TaskState<T>;

    struct PromiseBase : Detail::TaskFrame {
        TaskSource<T> source;
        State& state() { return *source.producer_->state; }
    };
    struct ReturnsNothing : PromiseBase {
        void return_void() {}
    };
    struct ReturnsValue : PromiseBase {
        template <class U = T>
        void return_value(U&& value) {
            this->state().result.emplace(std::forward<U>(value));
        }
    };

public:
    struct promise_type : std::conditional_t<std::is_void_v<T>, ReturnsNothing, ReturnsValue> {
        explicit promise_type(auto&... parameters) {
            this->core = &this->state();
            this->self = Detail::TetherOfMethod(parameters...);
        }

        Task get_return_object() { return this->source.task(); }
        std::suspend_never initial_suspend() { return {}; }
        std::suspend_never final_suspend() noexcept {
            this->core->Finish();
            return {};
        }
        void unhandled_exception() { this->core->error = std::current_exception(); }
    };

    /// A task that is done, with T's default.
    Task() : state_(std::make_shared<State>()) {
        state_->result.emplace();
        state_->isDone = true;
    }

    bool IsDone() const { return state_->isDone; }

    /// Raises the task's error; and an InvalidOperationError before it is done.
    T Get() const {
        if (!IsDone()) throw InvalidOperationError("The task is not done");
        state_->isErrorTaken = true;
        if (state_->error) std::rethrow_exception(state_->error);
        if constexpr (!std::is_void_v<T>) return *state_->result;
    }

    /// Runs `continuation` on the main thread when the task is done, which may be now.
    void Then(Action<> continuation) const { state_->Then(std::move(continuation)); }

    bool await_ready() const { return IsDone() && MainThread::isCurrent(); }
    template <std::derived_from<Detail::TaskFrame> Promise>
    void await_suspend(std::coroutine_handle<Promise> waiter) const {
        Then(waiter.promise().Resumer(waiter));
    }
    T await_resume() const { return Get(); }

private:
    friend class TaskSource<T>;

    explicit Task(std::shared_ptr<State> state) : state_(std::move(state)) {}

    std::shared_ptr<State> state_;
};

void ThrowIfCancelled(const std::stop_token& token);

/// Completes when `condition` holds, asked at once and then once per frame; or fails with a
/// CancelledError in the first frame in which `token` is stopped.
Task<> Until(Delegate<bool()> condition, std::stop_token token = {});

/// Completes after that much scaled game time; cancelled as above.
Task<> Delay(float seconds, std::stop_token token = {});

}  // namespace Orvane
