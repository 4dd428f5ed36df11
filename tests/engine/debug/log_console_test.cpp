// Runs under ThreadSanitizer.
#include "orvane/engine/debug/log_console.h"

#include <atomic>
#include <string>
#include <thread>
#include <tuple>
#include <vector>

#include <gmock/gmock.h>

#include "orvane/base/text/format.h"
#include "orvane/engine/canvas/text.h"

#include "support/frames.h"

namespace Orvane {
namespace {

using Testing::StepFrames;

// Puts a console into the scene and reads back the lines it shows.
struct Console : testing::Test {
    Console() {
        StepFrames();
        // Opens the view that holds the rows, after a first frame for the console.
        console.transform().Find("Sheet/View")->sceneObject().SetActive(true);
    }

    std::vector<std::string> Shown() const {
        // Lines logged since the last frame appear in the rows only with this one.
        StepFrames();
        std::vector<std::string> shown;
        for (const auto* row : console.GetComponentsInChildren<Text>())
            shown.push_back(row->text());
        return shown;
    }

    LogConsole& console = SceneObject::Create("Console").AddComponent<LogConsole>();
};

TEST_F(Console, CutsALongLineWhereACharacterBegins) {
    const auto repeated = [](std::string_view piece, int count) {
        std::string text;
        for (int i = 0; i < count; ++i) text += piece;
        return text;
    };
    // A line of more than 600 bytes, and how many of them are shown.
    const std::tuple<std::string, std::size_t> lines[] = {
        {"x" + repeated("é", 400), 599},
        {"ab" + repeated("😀", 200), 598},
        {"x" + repeated("🇨🇳", 100), 593},
        {"a" + repeated("e\u0301", 300), 598},
    };
    // The cut falls at the last whole character within 600 bytes. A flag has 8 bytes, so 1 + 74 *
    // 8 = 593 are kept, as one more flag would reach 601.
    for (const auto& [line, kept] : lines) {
        Log::Info(line);
        EXPECT_EQ(Shown().back(), line.substr(0, kept));
    }
}

TEST_F(Console, KeepsItsLengthWhileWritersOnOtherThreadsLog) {
    std::atomic<bool> isDone = false;
    std::atomic<int> written = 0;
    {
        // A jthread joins when it is destroyed, so the inner scope ends only once each writer has
        // stopped, and none can log among the lines counted later.
        std::vector<std::jthread> writers;
        for (int i = 0; i < 3; ++i) {
            writers.emplace_back([&] {
                while (!isDone) {
                    Log::Info("from a writer");
                    ++written;
                }
            });
        }
        while (written == 0) std::this_thread::yield();
        for (int length = 40; length >= 0; --length) {
            // Runs the limit from 7 down to 0 again and again, so the list shrinks, empties and
            // grows while the writers add to it.
            console.SetMaxLines(length % 8);
            StepFrames();
        }
        // Must come before the scope closes, since the writers loop until they see it and the
        // joins would otherwise wait forever.
        isDone = true;
    }
    console.SetMaxLines(3);
    for (int i = 0; i < 5; ++i) Log::Info(Format("line {0}", i));
    EXPECT_THAT(Shown(), testing::ElementsAre("line 2", "line 3", "line 4"));
    // Fewer lines are kept at once, not only once another comes.
    console.SetMaxLines(1);
    EXPECT_THAT(Shown(), testing::ElementsAre("line 4"));
    console.SetMaxLines(-1);
    // A negative limit counts as 0, which shows no lines.
    EXPECT_EQ(console.maxLines(), 0);
    EXPECT_THAT(Shown(), testing::IsEmpty());
}

}  // namespace
}  // namespace Orvane
