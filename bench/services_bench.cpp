/*
 * Times the object pool, the timers and the word filter, each against a yardstick taken in the
 * same process. For the pool and the frame of timers the yardstick is the same job written by
 * hand; for timer churn and the word filter it is the same call under a far smaller load. There
 * the small load must be measured first, because the load is only ever added to.
 */
#include <random>

#include "orvane/base/text/utf8.h"
#include "orvane/services/pools/recyclable_component.h"
#include "orvane/services/time/time_task.h"
#include "orvane/services/words/sensitive_word_manager.h"

#include "harness.h"
#include "support/frames.h"
#include "support/test_content.h"

namespace Orvane::Bench {
namespace {

using TimeKit::TimeTask;

ORVANE_BENCH("pool") {
    using AssetsKit::DynamicLoadObject;
    Testing::TestContent content;
    content.Add("Arrow.prefab", R"({"components": {"DynamicLoadObject": {}}})").Start();
    const auto pool =
        Pool::PoolMgr::GetPool<DynamicLoadObject>(Pool::PoolType::Res, "Arrow.prefab");
    auto& stage = SceneObject::Create("Stage").transform();
    auto& shelf = SceneObject::Create("Shelf").transform();
    // Starts with one object, and each run of the yardstick puts back what it took, so back()
    // never meets an empty vector.
    std::vector parked{&SceneObject::Create("Arrow")};
    parked[0]->AddComponent<DynamicLoadObject>();

    return {Measure([&] {
                auto& arrow = *pool->Get();
                arrow.transform().SetParent(&stage, Keep::LocalPose);
                pool->Release(arrow);
            }),
            Measure([&] {
                // The least that taking and returning an object involves: switch it on, move it to
                // the stage, switch it off and move it back to the shelf.
                auto* arrow = parked.back();
                parked.pop_back();
                arrow->SetActive(true);
                arrow->transform().SetParent(&stage, Keep::LocalPose);
                arrow->SetActive(false);
                arrow->transform().SetParent(&shelf, Keep::LocalPose);
                parked.push_back(arrow);
            }),
            2, true};
}

void StartTimers(int count) {
    // The delay is so long that the timers are still pending while the benchmarks measure.
    for (int i = 0; i < count; ++i) TimeTask::Allocate(1e6f)->Start();
}

ORVANE_BENCH("timers/frame") {
    struct Countdown {
        float left = 1e6f;
    };
    StartTimers(10'000);
    // Each countdown has its own allocation, so the yardstick follows a pointer per timer too and
    // does not profit from one flat array.
    std::vector<std::unique_ptr<Countdown>> bare(10'000);
    for (auto& countdown : bare) countdown = std::make_unique<Countdown>();
    return {Measure([] { Testing::StepFrames(); }), Measure([&] {
                for (const auto& countdown : bare) countdown->left -= Testing::frameLength;
                // Makes the compiler treat the countdowns as read, so that it cannot drop the
                // subtractions.
                benchmark::ClobberMemory();
            }),
            6, true};
}

ORVANE_BENCH("timers/churn") {
    // Stopped before any frame is stepped, so what is timed is the bookkeeping of starting and
    // stopping and not a timer that fires.
    const auto churn = [] { TimeTask::Allocate(1)->Start()->Stop(); };
    StartTimers(100);
    const auto amongFew = Measure(churn);
    // 100 timers already run, so this brings them to 100,000. With a thousand times the load, a
    // goal of 2 fails any cost that grows in step with the count.
    StartTimers(100'000 - 100);
    return {Measure(churn), amongFew, 2};
}

ORVANE_BENCH("words") {
    // A fixed seed gives the same text and words on every run, so results can be compared.
    std::mt19937 random(1);
    // Draws from 3,000 code points, U+4E00 to U+59B7, each of which takes three bytes in UTF-8.
    const auto phrase = [&](std::size_t length) {
        std::string text;
        while (length-- > 0) Utf8::Append(text, 0x4E00 + random() % 3000);
        return text;
    };
    auto& words = SensitiveWordKit::SensitiveWordManager::Instance();
    // An empty trie, so that the words added below are the whole load.
    words.trieNode = std::make_shared<Core::TrieNode>();
    const auto text = phrase(200);
    // Adds to the words of earlier calls: 50 at first, then 49,950 more for 50,000 in all. Each
    // has three to five characters.
    const auto measureWith = [&](int moreWords) {
        while (moreWords-- > 0) words.trieNode->AddWord(phrase(3 + random() % 3));
        // A forbidden word in the text could end the search early and make the larger load look
        // cheaper than it is.
        if (!words.IsInputValid(text)) throw Error("The text must be read to its end");
        return Measure([&] { benchmark::DoNotOptimize(words.IsInputValid(text)); });
    };
    const auto few = measureWith(50);
    return {measureWith(50'000 - 50), few, 5};
}

}  // namespace
}  // namespace Orvane::Bench
