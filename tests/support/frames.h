#pragma once

#include <functional>

#include "orvane/engine/host/engine.h"

namespace Orvane::Testing {

inline constexpr float frameLength = 1.0f / 60;

inline void StepFrames(int count = 1, float seconds = frameLength) {
    for (int i = 0; i < count; ++i) Engine::Step(seconds);
}

/// Steps frames until `condition` holds, for what other threads or processes bring about.
/// False when a minute of real time went by without that.
[[nodiscard]] bool StepUntil(const std::function<bool()>& condition, float seconds = frameLength);

}  // namespace Orvane::Testing
