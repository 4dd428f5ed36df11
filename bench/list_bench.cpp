#include <numeric>

#include "orvane/engine/canvas/text.h"
#include "orvane/ui/lists/scroll_view.h"

#include "harness.h"
#include "support/frames.h"
#include "support/memory_assets.h"
#include "support/test_content.h"

namespace Orvane::Bench {
namespace {

using namespace UIKit;

struct BagRow : ScrollViewItem<int> {
    void OnCreate() override { ++madeOrDestroyed; }
    void OnDispose() override { ++madeOrDestroyed; }
    void OnUpdateView(const int& value) override {
        GetComponentInChildren<Text>()->SetText(Format("Item {0:D6}", value));
    }

    static inline int madeOrDestroyed = 0;
};
struct BagList : ScrollViewBase<int> {};
ORVANE_REGISTER(BagRow);
ORVANE_REGISTER(BagList);

/// Twelve rows with a picture and a label each.
BagList& MakeBag(Testing::TestContent& content) {
    content.Add("BagRow.prefab", R"({"rect": {"sizeDelta": [400, 80]}, "components":
        {"BagRow": {}, "Image": {}}, "children": [{"components": {"Text": {}}}]})");
    content.Start();
    auto& canvas = Testing::MemoryAssets().Instantiate(R"({"rect": {}, "components": {"Canvas": {}},
        "children": [{"rect": {"sizeDelta": [400, 900]}, "components": {"RectClip": {},
            "ScrollRect": {"content": "./Content", "horizontal": false},
            "BagList": {"itemName": "BagRow.prefab", "itemHeight": 80, "itemRoot": "./Content",
                        "mScrollRect": ".", "layoutType": "Vertical"}},
            "children": [{"name": "Content",
                "rect": {"anchorMin": [0, 1], "anchorMax": [1, 1], "pivot": [0.5, 1],
                         "sizeDelta": [0, 0]},
                "components": {"VerticalLayoutGroup": {"spacing": 10}}}]}]})");
    auto& bag = *canvas.GetComponentInChildren<BagList>();
    bag.Init(12);
    return bag;
}

DataList<int> Numbers(int count, int first = 0) {
    auto list = std::make_shared<std::vector<int>>(count);
    std::iota(list->begin(), list->end(), first);
    return list;
}

}  // namespace

ORVANE_BENCH("list/scroll") {
    Testing::TestContent content;
    auto& bag = MakeBag(content);
    // To and fro over eighty rows, a third of a row each frame.
    const auto scroll = [&](int count, float start) {
        bag.UpdateData(Numbers(count));
        return Measure([&, frame = 0]() mutable {
            const int step = std::abs(frame++ % 480 - 240);
            bag.itemRoot->SetAnchoredPosition({0, start + 30 * static_cast<float>(step)});
            Testing::StepFrames();
        });
    };
    const auto few = scroll(100, 0);
    BagRow::madeOrDestroyed = 0;
    const auto many = scroll(100'000, 90 * 50'000);
    return {.ours = many,
            .floor = few,
            .goal = 1.2,
            .remark = Format("{0} items made or destroyed", BagRow::madeOrDestroyed),
            .meetsOtherGoals = BagRow::madeOrDestroyed == 0};
}

ORVANE_BENCH("list/fill") {
    Testing::TestContent content;
    auto& bag = MakeBag(content);
    // Two lists in turn, so that every item is drawn anew.
    const auto fill = [&](int count) {
        auto shown = Numbers(count), next = Numbers(count, 1);
        return Measure([&] {
            shown.swap(next);
            bag.UpdateData(shown);
            Testing::StepFrames();
        });
    };
    return {.ours = fill(100'000), .floor = fill(100), .goal = 2};
}

}  // namespace Orvane::Bench
