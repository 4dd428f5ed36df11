/*
 * Puts the tag and the frame number before each line and drops it while the flag is off; formatted
 * text joins the same path once its tag has passed the check.
 */
#include "orvane/core/logging/log_util.h"

#include "orvane/engine/host/clock.h"

namespace Orvane::Core {

constinit std::atomic<bool> LogUtil::enable_ = false;

void LogUtil::Switch() {
    bool was = enable();
    // A failed exchange reloads `was`, so the retry negates what another thread has just stored.
    while (!enable_.compare_exchange_weak(was, !was, std::memory_order_relaxed)) {
    }
}

void LogUtil::Write(LogLevel level, std::string_view tag, std::string_view text) {
    if (enable()) Orvane::Log::Write(level, Format("{0}--->>>[{1}]{2}", tag, Clock::frame(), text));
}

void LogUtil::WriteFormatted(LogLevel level, std::string_view tag, std::string_view format,
                             std::initializer_list<FormatArg> values) {
    if (tag.empty()) {
        return Orvane::Log::Error(
            "日志Tag不能不写,方便定位查询,要养成写日志Tag的好习惯哟^_^,Tag一般使用类名");
    }
    Write(level, tag, FormatList(format, values));
}

}  // namespace Orvane::Core
