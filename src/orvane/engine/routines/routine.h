#pragma once

#include <cmath>
#include <concepts>
#include <coroutine>
#include <exception>
#include <memory>
#include <source_location>
#include <utility>

#include "orvane/base/lifetime/tether.h"
#include "orvane/engine/host/clock.h"
#include "orvane/engine/routines/frame_pool.h"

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

/// Lasts at least until the next frame. A length that is no number lasts no longer than that, as a
/// timer or tween of that length ends at once.
template <auto now>
class WaitOnClock {
public:
    explicit WaitOnClock(double seconds)
        : end_(now() + (std::isnan(seconds) ? 0 : seconds) - 1e-6), frame_(Clock::frame()) {}
    bool IsDone() const { return now() >= end_ && Clock::frame() != frame_; }

private:
    double end_;
    int frame_;
};

using WaitSeconds = WaitOnClock<Clock::time>;
using WaitUnscaledSeconds = WaitOnClock<Clock::unscaledTime>;

namespace Detail {

struct RoutineRun;
struct RoutineFrame;

/// A wait that the scheduler asks once per frame: the awaiter itself, in the waiting frame.
struct PendingWait {
    bool (*isDone)(PendingWait& wait) = nullptr;
};

/// What only some routines need: a nested routine, an error on its way out, an object to end
/// with. Made when first needed.
struct RoutineLinks {
    RoutineFrame* parent = nullptr;
    /// Yielded and not yet taken over by the scheduler.
    RoutineFrame* child = nullptr;
    std::exception_ptr error;
    Tether self;
};

/// What the scheduler knows of one coroutine in a chain of nested routines.
///
/// As the promise, it lies in the coroutine's frame between the resume pointer and the routine's
/// locals, all three of which a plain step reads. So it holds only what that step needs, and a
/// small routine's whole frame fits a cache line.
struct RoutineFrame {
    /// Whether the next step needs nothing but a resume.
    bool isPlain = false;
    /// Whether the routine was killed or paused from inside its own step.
    bool isHeld = false;
    PendingWait* wait = nullptr;
    RoutineRun* run = nullptr;
    std::unique_ptr<RoutineLinks> links;

    RoutineLinks& Links() {
        if (!links) links = std::make_unique<RoutineLinks>();
        return *links;
    }
    std::exception_ptr TakeError() {
        return links ? std::exchange(links->error, nullptr) : nullptr;
    }
};
static_assert(sizeof(RoutineFrame) <= 32,
              "Every byte here pushes the locals of every routine away");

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
    Routine(Routine&& other) noexcept
        : coroutine_(std::exchange(other.coroutine_, {})), origin_(other.origin_) {}
    Routine& operator=(Routine other) noexcept {
        std::swap(coroutine_, other.coroutine_);
        std::swap(origin_, other.origin_);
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

    Routine(Coroutine coroutine, const char* origin) : coroutine_(coroutine), origin_(origin) {}

    Coroutine coroutine_;
    /// The coroutine's own name, for its errors. It is kept out of the frame, like all that a
    /// step does not read.
    const char* origin_ = "";
};

template <class W>
struct Routine::WaitAwaiter : Detail::PendingWait {
    W waited;
    Detail::RoutineFrame& frame;

    bool await_ready() { return !frame.isHeld && waited.IsDone() && !frame.isHeld; }
    void await_suspend(std::coroutine_handle<>) {
        frame.isPlain = false;
        isDone = [](PendingWait& wait) -> bool {
            return static_cast<WaitAwaiter&>(wait).waited.IsDone();
        };
        frame.wait = this;
    }
    void await_resume() {
        if (auto error = frame.TakeError()) std::rethrow_exception(error);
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
    explicit promise_type(auto&... parameters) {
        if (auto self = Detail::TetherOfMethod(parameters...); self.isTied()) {
            Links().self = std::move(self);
        }
    }

    static void* operator new(std::size_t size) { return Detail::FramePool::Allocate(size); }
    static void operator delete(void* frame, std::size_t size) {
        Detail::FramePool::Free(frame, size);
    }

    Routine get_return_object(std::source_location body = std::source_location::current()) {
        return {Coroutine::from_promise(*this), body.function_name()};
    }
    std::suspend_always initial_suspend() { return {}; }
    std::suspend_always final_suspend() noexcept {
        isPlain = false;
        return {};
    }
    void return_void() {}
    void unhandled_exception() { Links().error = std::current_exception(); }

    std::suspend_always yield_value(NextFrame) { return {}; }
    NestedAwaiter yield_value(Routine nested) { return {std::move(nested), *this}; }
    template <Wait W>
    WaitAwaiter<W> yield_value(W waited) {
        return {{}, std::move(waited), *this};
    }
    template <Wait W>
    auto yield_value(std::shared_ptr<W> waited) {
        return yield_value(WaitUntil([waited] { return waited->IsDone(); }));
    }

    /// A routine waits with co_yield; a Task can be yielded too.
    void await_transform(auto&&) = delete;
};

}  // namespace Orvane
