/*
 * Times work as the difference of two real-time readings and reports it through LogUtil, so
 * nothing is logged while that log is off.
 */
#include "orvane/core/logging/measuring.h"

#include "orvane/core/logging/log_util.h"

namespace Orvane::Core {

Routine MeasureTimeUtil::MeasureTime(std::string name, Routine routine) {
    const double start = Clock::realTime();
    co_yield std::move(routine);
    // The cast drops the fraction, so 0.0129 seconds are logged as 12 ms.
    const auto milliseconds = static_cast<std::int64_t>((Clock::realTime() - start) * 1000);
    LogUtil::LogFormat("MeasureTimeUtil", "{0} took {1} ms", name, milliseconds);
}

void StressTestUtil::ProfilerTest(int count, const Action<>& action) {
    const double start = Clock::realTime();
    for (int i = 0; i < count; ++i) action();
    LogUtil::LogFormat("StressTestUtil 函数压力测试", "耗时：{0}",
                       static_cast<float>(Clock::realTime() - start));
}

}  // namespace Orvane::Core
