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
    /// The lines kept, at least 0. Writers read it on their threads, so it is taken under the
    /// console's lock.
    int maxLines() const;
    void SetMaxLines(int maxLines);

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
    mutable std::mutex mutex_;
    /// Written on any thread, and not yet shown.
    std::deque<Line> newLines_;
    int maxLines_ = 200;
    std::optional<Log::Sink> sink_;

    ORVANE_DESCRIBE(LogConsole, (Component), (), (maxLines, SetMaxLines));
};

}  // namespace Orvane
