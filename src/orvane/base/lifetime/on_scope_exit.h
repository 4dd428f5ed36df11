#pragma once

#include <utility>

namespace Orvane {

/// Runs an action, which must not raise, however its scope is left.
template <class F>
class [[nodiscard]] OnScopeExit {
public:
    explicit OnScopeExit(F action) : action_(std::move(action)) {}
    ~OnScopeExit() { action_(); }
    OnScopeExit(const OnScopeExit&) = delete;
    OnScopeExit& operator=(const OnScopeExit&) = delete;

private:
    F action_;
};

}  // namespace Orvane
