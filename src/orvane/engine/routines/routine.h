#pragma once

#include <concepts>
#include <coroutine>
#include <exception>
#include <memory>
#include <source_location>
#include <utility>

#include "orvane/base/lifetime/tether.h"
#include "orvane/engine/host/clock.h"

namespace Orvane {

/// Anything that a routine or a task can wait for. It is asked at once, and then once per frame.
template <class T>
concept Wait = requires(T wait) {
    { wait.IsDone() } -> std::convertible_to<bool>;
};

struct NextFrame {};
inline constexpr NextFrame nextFrame;

template <class Condition>
struct WaitUntil {
    Condition condition;
    bool IsDone() { return condition(); }
};

/// Lasts at least until the next frame.
template <auto now>
class WaitOnClock {
public:
    explicit WaitOnClock(double seconds) : end_(now() + seconds - 1e-6), frame_(Clock::frame()) {}
    bool IsDone() const { return now() >= end_ && Clock::frame() != frame_; }

private:
    double end_;
    int frame_;
};

using WaitSeconds = WaitOnClock<Clock::time>;
using WaitUnscaledSeconds = WaitOnClock<Clock::unscaledTime>;

namespace Detail {

struct RoutineRun;

/// What the scheduler knows of one coroutine in a chain of nested routines.
struct RoutineFrame {
    /// Whether the next step needs nothing but a resume. First, to share the frame's cache line.
    bool isPlain = false;
    /// Whether the routine was killed or paused from inside its own step.
    bool isHeld = false;
    bool (*poll)(void* wait) = nullptr;
    void* wait = nullptr;
    RoutineRun* run = nullptr;
    RoutineFrame* parent = nullptr;
    RoutineFrame* child = nullptr;
    std::exception_ptr error;
    Tether self;
    /// The coroutine's own name, for its errors.
    const char* origin = "";
};

/// Ties a coroutine to the object whose method it is.
template <class First, class... Rest>
Tether TetherOfMethod(First& first, Rest&...) {
    if constexpr (SelfSharing<First>) {
        if (auto owner = first.weak_from_this().lock()) return Tether(owner);
    }
    if constexpr (std::derived_from<First, Tracked>) return Tether(first.lifeToken());
    return {};
}

inline Tether TetherOfMethod() {
    return {};
}

}  // namespace Detail

/// A coroutine that is stepped once per frame. It does nothing until it is started or yielded.
///
///     Routine Door::Open() {
///         co_yield WaitSeconds(0.5);
///         co_yield Swing();  // Another routine, run to its end; its error is raised here.
///         co_yield WaitUntil([this] { return isClear(); });
///         co_yield nextFrame;
///     }
///
/// A routine that is a method of a tracked or shared object ends with that object. Take parameters
/// by value, and never use a capturing lambda as the body. Main thread only.
class [[nodiscard]] Routine {
public:
    struct promise_type;
    using Coroutine = std::coroutine_handle<promise_type>;

    /// A routine that ends at once.
    Routine() = default;
    Routine(Routine&& other) noexcept : coroutine_(std::exchange(other.coroutine_, {})) {}
    Routine& operator=(Routine other) noexcept {
        std::swap(coroutine_, other.coroutine_);
        return *this;
    }
    ~Routine() {
        if (coroutine_) coroutine_.destroy();
    }

private:
    friend class Scheduler;

    template <class W>
    struct WaitAwaiter;
    struct NestedAwaiter;

    explicit Routine(Coroutine coroutine) : coroutine_(coroutine) {}

    Coroutine coroutine_;
};

template <class W>
struct Routine::WaitAwaiter {
    W wait;
    Detail::RoutineFrame& frame;

    bool await_ready() { return !frame.isHeld && wait.IsDone() && !frame.isHeld; }
    void await_suspend(std::coroutine_handle<>) {
        frame.isPlain = false;
        frame.wait = &wait;
        frame.poll = [](void* waited) -> bool { return static_cast<W*>(waited)->IsDone(); };
    }
    void await_resume() {
        if (frame.error) std::rethrow_exception(std::exchange(frame.error, nullptr));
    }
};

struct Routine::NestedAwaiter {
    Routine nested;
    Detail::RoutineFrame& frame;

    bool await_ready() const { return !nested.coroutine_; }
    void await_suspend(std::coroutine_handle<>);
    void await_resume() const;
};

struct Routine::promise_type : Detail::RoutineFrame {
    explicit promise_type(auto&... parameters) { self = Detail::TetherOfMethod(parameters...); }

    Routine get_return_object() { return Routine(Coroutine::from_promise(*this)); }
    std::suspend_always initial_suspend(
        std::source_location body = std::source_location::current()) {
        origin = body.function_name();
        return {};
    }
    std::suspend_always final_suspend() noexcept {
        isPlain = false;
        return {};
    }
    void return_void() {}
    void unhandled_exception() { error = std::current_exception(); }

    std::suspend_always yield_value(NextFrame) { return {}; }
    NestedAwaiter yield_value(Routine nested) { return {std::move(nested), *this}; }
    template <Wait W>
    WaitAwaiter<W> yield_value(W waited) {
        return {std::move(waited), *this};
    }
    template <Wait W>
    auto yield_value(std::shared_ptr<W> waited) {
        return yield_value(WaitUntil([waited] { return waited->IsDone(); }));
    }

    /// A routine waits with co_yield; a Task can be yielded too.
    void await_transform(auto&&) = delete;
};

}  // namespace Orvane
