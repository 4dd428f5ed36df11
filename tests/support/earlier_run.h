#pragma once

#include <functional>

namespace Orvane::Testing {

/// Runs `run` in a process of its own on this test's persistent folder, and ends that process
/// without any clean-up, as a phone does. Call it before the test starts threads.
void InAnEarlierRun(const std::function<void()>& run);

}  // namespace Orvane::Testing
