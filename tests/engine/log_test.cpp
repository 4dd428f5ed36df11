// Runs under ThreadSanitizer.
#include "orvane/engine/host/log.h"

#include <atomic>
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

}  // namespace
}  // namespace Orvane::Testing
