#pragma once

#include <deque>
#include <mutex>
#include <optional>
#include <string>

#include "orvane/engine/controls/scroll_rect.h"
#include "orvane/engine/host/log.h"

namespace Orvane {

/// Shows the last lines of the engine's log inside the game, behind a "Log" button.
class LogConsole : public Component {
public:
    int maxLines = 200;

protected:
    void OnCreated() override;
    void OnFrame() override;

private:
    struct Line {
        LogLevel level;
        std::string text;
    };

    void Hear(LogLevel level, std::string_view text);
    void ShowNewLines();

    Handle<ScrollRect> sheet_;
    std::mutex mutex_;
    /// Written on any thread, and not yet shown.
    std::deque<Line> newLines_;
    std::optional<Log::Sink> sink_;

    ORVANE_DESCRIBE(LogConsole, (Component), (maxLines));
};

}  // namespace Orvane
