#pragma once

#include <string>

#include "orvane/base/lifetime/delegate.h"
#include "orvane/engine/routines/routine.h"

namespace Orvane::Core {

namespace MeasureTimeUtil {

/// Runs `routine` and logs how long it took, unless it is killed first.
Routine MeasureTime(std::string name, Routine routine);

}  // namespace MeasureTimeUtil

namespace StressTestUtil {

/// Calls `action` that many times and logs the seconds they took.
void ProfilerTest(int count, const Action<>& action);

}  // namespace StressTestUtil
}  // namespace Orvane::Core
