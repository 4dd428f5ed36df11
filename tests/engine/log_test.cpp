// Runs under ThreadSanitizer.
#include "orvane/engine/host/log.h"

#include <atomic>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include <gmock/gmock.h>

namespace Orvane::Testing {
namespace {

TEST(Log, TakesLinesFromAnyThreadWhileSinksComeAndGo) {
    constexpr int writerCount = 3;
    constexpr int lineCount = 100;
    std::atomic<int> heard = 0;
    const Log::Sink counting([&](LogLevel level, std::string_view line) {
        if (level == LogLevel::Info && line == "from a writer") ++heard;
    });
    {
        std::vector<std::jthread> writers;
        for (int writer = 0; writer < writerCount; ++writer) {
            writers.emplace_back([] {
                for (int i = 0; i < lineCount; ++i) Log::Info("from a writer");
            });
        }
        for (int i = 0; i < lineCount; ++i) {
            // One that logs itself, as a sink that reports its own trouble would.
            const Log::Sink echoing([](LogLevel level, std::string_view line) {
                if (level == LogLevel::Info) Log::Warning(line);
            });
        }
    }
    EXPECT_EQ(heard, writerCount * lineCount);
}

/// Notes the lines of the table below, and no others that a test's own set-up may log.
void Note(std::vector<std::string>& heard, std::string_view sink, std::string_view line) {
    if (line == "go" || line == "again" || line == "next") {
        heard.push_back(std::string(sink) + ":" + std::string(line));
    }
}

// Three sinks, A, B and C, in that order; B does one thing when it first hears "go". Every sink
// that was there when the line began and is still there hears it once, and the next line reaches
// what is there then.
TEST(Log, ASinkMayLogOrMakeOrDropSinksWhileItHearsALine) {
    struct Row {
        const char* name;
        std::function<void(std::vector<std::unique_ptr<Log::Sink>>& sinks,
                           std::optional<Log::Sink>& made, std::vector<std::string>& heard)>
            act;
        std::vector<std::string> heard;
    };
    const auto hearing = [](std::vector<std::string>& heard, std::string name) {
        return [&heard, name](LogLevel, std::string_view line) { Note(heard, name, line); };
    };
    const std::vector<Row> rows = {
        {"nothing",
         [](auto&, auto&, auto&) {},
         {"A:go", "B:go", "C:go", "A:next", "B:next", "C:next"}},
        {"log again",
         [](auto&, auto&, auto&) { Log::Info("again"); },
         {"A:go", "B:go", "A:again", "B:again", "C:again", "C:go", "A:next", "B:next", "C:next"}},
        {"drop itself",
         [](auto& sinks, auto&, auto&) { sinks[1].reset(); },
         {"A:go", "B:go", "C:go", "A:next", "C:next"}},
        {"drop the one before",
         [](auto& sinks, auto&, auto&) { sinks[0].reset(); },
         {"A:go", "B:go", "C:go", "B:next", "C:next"}},
        {"drop the one after",
         [](auto& sinks, auto&, auto&) { sinks[2].reset(); },
         {"A:go", "B:go", "A:next", "B:next"}},
        {"drop all", [](auto& sinks, auto&, auto&) { sinks.clear(); }, {"A:go", "B:go"}},
        {"make one",
         [&](auto&, auto& made, auto& heard) { made.emplace(hearing(heard, "D")); },
         {"A:go", "B:go", "C:go", "A:next", "B:next", "C:next", "D:next"}},
        {"make one and drop itself",
         [&](auto& sinks, auto& made, auto& heard) {
             made.emplace(hearing(heard, "D"));
             sinks[1].reset();
         },
         {"A:go", "B:go", "C:go", "A:next", "C:next", "D:next"}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        std::vector<std::string> heard;
        std::optional<Log::Sink> made;
        std::vector<std::unique_ptr<Log::Sink>> sinks;
        bool isDone = false;
        sinks.push_back(std::make_unique<Log::Sink>(hearing(heard, "A")));
        sinks.push_back(std::make_unique<Log::Sink>([&](LogLevel, std::string_view line) {
            Note(heard, "B", line);
            if (line != "go" || std::exchange(isDone, true)) return;
            row.act(sinks, made, heard);  // Last: this sink may be gone after it.
        }));
        sinks.push_back(std::make_unique<Log::Sink>(hearing(heard, "C")));
        Log::Info("go");
        Log::Info("next");
        EXPECT_EQ(heard, row.heard);
    }
}

// The listener that drops its own sink, the last that holds it, is still whole until it returns.
TEST(Log, ASinkThatDropsItselfWhileItHearsALineFinishesItsCall) {
    std::vector<std::string> heard;
    std::optional<Log::Sink> sink;
    sink.emplace([&sink, &heard, name = std::string("a sink that names itself at length")](
                     LogLevel, std::string_view line) {
        if (line != "go") return;
        sink.reset();
        heard.push_back(name);
    });
    Log::Info("go");
    Log::Info("go");
    EXPECT_EQ(heard, std::vector<std::string>{"a sink that names itself at length"});
}

}  // namespace
}  // namespace Orvane::Testing
