#pragma once

#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "orvane/base/reflection/enum_names.h"

namespace Orvane {

enum class LogLevel { Info, Warning, Error };
ORVANE_DESCRIBE_ENUM(LogLevel, Info, Warning, Error)

/// The engine's log, which is always on: lines go to standard error and to the sinks.
/// Usable from any thread.
namespace Log {

void Write(LogLevel level, std::string_view line);

inline void Info(std::string_view line) {
    Write(LogLevel::Info, line);
}
inline void Warning(std::string_view line) {
    Write(LogLevel::Warning, line);
}
inline void Error(std::string_view line) {
    Write(LogLevel::Error, line);
}

/// Reports an error that escaped a hook, routine, tween or queued action.
void Escaped(std::string_view origin, const std::exception_ptr& error = std::current_exception());

/// Runs `action`; an error is logged with its origin instead of reaching the caller.
void Guarded(std::string_view origin, const auto& action) {
    try {
        action();
    } catch (...) {
        Escaped(origin);
    }
}

/// Hears every line for as long as it lives: on the writer's thread, one line at a time.
/// Declare it after what its function uses.
class Sink {
public:
    using Listener = std::function<void(LogLevel, std::string_view)>;

    explicit Sink(Listener listener);
    ~Sink();
    Sink(const Sink&) = delete;
    Sink& operator=(const Sink&) = delete;

private:
    std::shared_ptr<const Listener> listener_;
};

}  // namespace Log
}  // namespace Orvane
