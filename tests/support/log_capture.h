/*
 * Hooks a sink into the engine's log and keeps each line with its level, so that the readers can
 * pick from one list.
 */
#pragma once

#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "orvane/engine/host/log.h"

namespace Orvane::Testing {

/// Collects the engine's log lines, from any thread, while it lives.
class LogCapture {
public:
    std::vector<std::string> lines() const { return Select(std::nullopt); }
    std::vector<std::string> warnings() const { return Select(LogLevel::Warning); }
    std::vector<std::string> errors() const { return Select(LogLevel::Error); }

private:
    std::vector<std::string> Select(std::optional<LogLevel> level) const;

    // Mutable, since the const readers lock it too.
    mutable std::mutex mutex_;
    std::vector<std::pair<LogLevel, std::string>> lines_;
    // Declared last, so that it is destroyed before the mutex and the lines that it uses.
    Log::Sink sink_{[this](LogLevel level, std::string_view line) {
        std::scoped_lock lock(mutex_);
        lines_.emplace_back(level, line);
    }};
};

}  // namespace Orvane::Testing
