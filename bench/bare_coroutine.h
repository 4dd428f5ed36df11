#pragma once

#include <coroutine>

namespace Orvane::Bench {

/// The least that a coroutine can be, as a floor. It is never freed: a case ends with its process.
struct BareCoroutine {
    struct promise_type {
        BareCoroutine get_return_object() {
            return {std::coroutine_handle<promise_type>::from_promise(*this)};
        }
        std::suspend_always initial_suspend() { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() {}
    };

    std::coroutine_handle<> handle;
};

/// Calls `step` at every resume.
BareCoroutine RepeatBare(auto step) {
    for (;; step()) co_await std::suspend_always();
}

}  // namespace Orvane::Bench
