#include <functional>
#include <unordered_map>

#include "orvane/core/events/event_center.h"

#include "bare_coroutine.h"
#include "harness.h"
#include "support/frames.h"
#include "support/memory_assets.h"

namespace Orvane::Bench {
namespace {

using EventKit::EventCenter;

Outcome SendTo(int listenerCount, double goal) {
    using Listeners = std::vector<std::function<void(int)>>;
    std::unordered_map<std::string, std::unordered_map<std::string, Listeners>> table;
    unsigned sum = 0;
    for (int key = 0; key < 100; ++key) {
        const auto type = Format("EventType_{0}", key / 10);
        const auto id = Format("EventID_Number{0}", key % 10);
        for (int i = 0; i < listenerCount; ++i) {
            EventCenter::AddListener(type, id, [&sum](int amount) { sum += amount; });
            table[type][id].emplace_back([&sum](int amount) { sum += amount; });
        }
    }
    const std::string type = "EventType_4";
    const std::string id = "EventID_Number7";
    return {Measure([&] { EventCenter::SendEvent(type, id, 1); }), Measure([&] {
                for (const auto& listener : table.find(type)->second.find(id)->second) listener(1);
            }),
            goal, true};
}

ORVANE_BENCH("event/1") {
    return SendTo(1, 1.2);
}

ORVANE_BENCH("event/10") {
    return SendTo(10, 1.5);
}

Routine CountFrames(unsigned* frames) {
    for (;; ++*frames) co_yield nextFrame;
}

ORVANE_BENCH("routines") {
    unsigned frames = 0;
    std::vector<BareCoroutine> bare;
    for (int i = 0; i < 10'000; ++i) Scheduler::Start(CountFrames(&frames));
    for (int i = 0; i < 10'000; ++i) bare.push_back(RepeatBare([&frames] { ++frames; }));
    return {Measure([] { Testing::StepFrames(); }), Measure([&] {
                for (const auto& coroutine : bare) coroutine.handle.resume();
            }),
            2, true};
}

struct Ticker : Component {
    void OnFrame() override { ++ticks; }
    int ticks = 0;
    ORVANE_DESCRIBE(Ticker, (Component), (ticks));
};
ORVANE_REGISTER(Ticker);

struct IBareTicker {
    virtual ~IBareTicker() = default;
    virtual void Tick() = 0;
};

struct BareTicker : IBareTicker {
    void Tick() override { ++ticks; }
    int ticks = 0;
};

ORVANE_BENCH("hooks") {
    for (int i = 0; i < 100'000; ++i) SceneObject::Create("Idle");
    for (int i = 0; i < 10'000; ++i) SceneObject::Create("Busy").AddComponent<Ticker>();
    std::vector<std::unique_ptr<IBareTicker>> bare;
    for (int i = 0; i < 10'000; ++i) bare.push_back(std::make_unique<BareTicker>());
    return {Measure([] { Testing::StepFrames(); }), Measure([&] {
                benchmark::DoNotOptimize(bare.data());
                for (const auto& ticker : bare) ticker->Tick();
            }),
            3, true};
}

ORVANE_BENCH("template") {
    const std::string node = R"("name": "Part", "components": {"Ticker": {"ticks": 1}})";
    std::string children = "{" + node + "}";
    for (int i = 1; i < 19; ++i) children += ",{" + node + "}";
    Testing::MemoryAssets assets;
    assets.files["Parts.prefab"] = "{" + node + R"(, "children": [)" + children + "]}";
    const auto parts = assets.Load<ObjectTemplate>("Parts.prefab");

    struct Block {
        std::shared_ptr<Block> next;
        char payload[200 - sizeof next];
    };
    return {Measure([&] {
                Destroy(parts->Instantiate());
                Testing::StepFrames();
            }),
            Measure([] {
                std::shared_ptr<Block> head;
                for (int i = 0; i < 40; ++i) {
                    auto block = std::make_shared<Block>();
                    block->next = std::move(head);
                    head = std::move(block);
                }
                benchmark::DoNotOptimize(head.get());
            }),
            5};
}

}  // namespace
}  // namespace Orvane::Bench
