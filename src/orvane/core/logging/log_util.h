#pragma once

#include <atomic>
#include <string_view>

#include "orvane/base/text/format.h"
#include "orvane/engine/host/log.h"

namespace Orvane::Core {

/// The framework's log: each line bears a tag, as a rule the writer's class, and the frame number.
/// Off until it is opened, and then a call costs one flag test. Usable from any thread.
class LogUtil {
public:
    static void Open() { SetEnable(true); }
    static void Close() { SetEnable(false); }
    /// Two threads' switches at once both count.
    static void Switch();
    static void SetEnable(bool enable) { enable_ = enable; }
    static bool enable() { return enable_.load(std::memory_order_relaxed); }

    static void Log(std::string_view tag, std::string_view text) {
        Write(LogLevel::Info, tag, text);
    }
    static void LogWarning(std::string_view tag, std::string_view text) {
        Write(LogLevel::Warning, tag, text);
    }
    static void LogError(std::string_view tag, std::string_view text) {
        Write(LogLevel::Error, tag, text);
    }

    /// These refuse an empty tag, with an error line of their own.
    static void LogFormat(std::string_view tag, std::string_view format, const auto&... values) {
        if (enable()) WriteFormatted(LogLevel::Info, tag, format, {values...});
    }
    static void LogWarningFormat(std::string_view tag, std::string_view format,
                                 const auto&... values) {
        if (enable()) WriteFormatted(LogLevel::Warning, tag, format, {values...});
    }
    static void LogErrorFormat(std::string_view tag, std::string_view format,
                               const auto&... values) {
        if (enable()) WriteFormatted(LogLevel::Error, tag, format, {values...});
    }

private:
    static void Write(LogLevel level, std::string_view tag, std::string_view text);
    static void WriteFormatted(LogLevel level, std::string_view tag, std::string_view format,
                               std::initializer_list<FormatArg> values);

    static std::atomic<bool> enable_;
};

}  // namespace Orvane::Core
