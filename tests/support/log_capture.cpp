/*
 * Copies the collected lines out under the lock, in the order logged: those of one level, or all.
 */
#include "support/log_capture.h"

namespace Orvane::Testing {

std::vector<std::string> LogCapture::Select(std::optional<LogLevel> level) const {
    std::scoped_lock lock(mutex_);
    std::vector<std::string> selected;
    for (const auto& [lineLevel, line] : lines_) {
        if (!level || lineLevel == level) selected.push_back(line);
    }
    return selected;
}

}  // namespace Orvane::Testing
