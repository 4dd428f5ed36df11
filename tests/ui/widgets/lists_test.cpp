/*
 * Tests scroll views that reuse a few items to show long lists, as a grid, a column or a row. The
 * Lists fixture builds a view from JSON, hands it numbers equal to their own indices, and compares
 * the position and drawn value of the items with what the layout calls for. Shelf is the view
 * component, view wraps it for the game's side, and Cell records its draws. Build has to run
 * before anything else in the fixture is used.
 */
#include <functional>
#include <numeric>
#include <random>

#include "orvane/ui/lists/scroll_view.h"

#include "stage.h"
#include "support/expect_error.h"
#include "support/test_content.h"

namespace Orvane::UIKit {
namespace {

using namespace Testing;

struct Cell : ScrollViewItem<int> {
    void OnUpdateView(const int& value) override {
        drawn = value;
        ++draws;
        // Comes last, because the callback may refill, empty or destroy the list, and this cell
        // along with it.
        if (onDraw) onDraw(value);
    }

    int drawn = -1;
    static inline int draws = 0;
    /// What the game does as it draws a value.
    static inline std::function<void(int)> onDraw;
};
struct Shelf : ScrollViewBase<int> {};
// The names Cell and Shelf in the JSON below depend on these registrations.
ORVANE_REGISTER(Cell);
ORVANE_REGISTER(Shelf);

DataList<int> Numbers(int count) {
    auto list = std::make_shared<std::vector<int>>(count);
    std::iota(list->begin(), list->end(), 0);
    return list;
}

/// A view of 440 by 440, over items of 100 with gaps of 10 and a padding of 5.
struct Lists : testing::Test {
    // Finds shelf and root before it makes the view, so both can be used even when making the view
    // throws. The column test relies on this.
    void Build(LayoutType type, int columns = 4) {
        content.Add("Cell.prefab", R"({"rect": {}, "components": {"Cell": {}, "Image": {}}})");
        content.Start();
        const bool isGrid = type == LayoutType::Grid;
        Show(Format(
            R"({{"name": "View", "rect": {{"sizeDelta": [440, 440]}}, "components": {{"Image": {{}},
            "ScrollRect": {{"content": "./Content", "{1}": false}},
            "Shelf": {{"itemName": "Cell.prefab", "itemWidth": 100, "itemHeight": 100,
                       "mScrollRect": ".", "layoutType": "{0}"}}}},
            "children": [{{"name": "Content", "rect": {{"anchorMin": [0, 1], "anchorMax": [0, 1],
                "pivot": [0, 1], "sizeDelta": [440, 440]}},
                "components": {{"{0}LayoutGroup": {{"padding": {{"left": 5, "top": 5}}, {2}}}}}}}]}})",
            EnumName(type), type == LayoutType::Horizontal ? "vertical" : "horizontal",
            isGrid
                ? Format(
                      R"("spacing": [10, 10], "constraint": "FixedColumnCount", "constraintCount": {0})",
                      columns)
                : std::string(R"("spacing": 10)")));
        shelf = At<Shelf>("View");
        root = At("View/Content");
        view.emplace(isGrid ? 20 : 6, *shelf, *root);
    }

    /// Where the top left corner of that value's item belongs, in the content.
    Vector2 PlaceOf(int index) const {
        Vector2 cell(index % 4, index / 4);
        if (shelf->layoutType == LayoutType::Vertical) cell = {0, index};
        if (shelf->layoutType == LayoutType::Horizontal) cell = {index, 0};
        return (5.0f + cell * 110.0f) * Vector2(1, -1);
    }

    // Checks both directions: the items the view holds are in place with the right value, and a
    // value that can be seen has an item. Grids need a count divisible by four here, since values
    // added as padding are not equal to their index.
    void ExpectEveryVisibleValueInPlace() const {
        for (int index = shelf->firstIndex(); const auto& item : shelf->list()) {
            const auto& rect = *item->rectTransform();
            const Vector2 corner(rect.rect().x, rect.rect().max().y);
            ASSERT_THAT(Vector2(rect.localPosition()) + corner, IsNear(PlaceOf(index))) << index;
            // An item past the end of the data must show the default, 0. One that was never drawn
            // still holds -1 and fails.
            ASSERT_EQ(static_cast<Cell&>(*item).drawn, index < shelf->datasNum() ? index : 0);
            ++index;
        }
        for (int index = 0; index < shelf->datasNum(); ++index) {
            const auto seen = (PlaceOf(index) + root->anchoredPosition()) * Vector2(1, -1);
            // An item of 100 counts as visible when at least one unit of it is inside the view of
            // 440, which means a corner between -99 and 439.
            if (!Rect{-99, -99, 538, 538}.Contains(seen)) continue;
            ASSERT_TRUE(index >= shelf->firstIndex() && index <= shelf->lastIndex()) << index;
        }
    }

    void ScrollTo(float y) const {
        root->SetAnchoredPosition({0, y});
        StepFrames();
    }

    TestContent content;
    Handle<Shelf> shelf;
    Handle<RectTransform> root;
    // Optional because it needs the shelf and content that exist only once Build has shown them.
    std::optional<OvScrollView<int, Cell>> view;
};

struct EachLayout : Lists, testing::WithParamInterface<LayoutType> {};
INSTANTIATE_TEST_SUITE_P(, EachLayout,
                         testing::Values(LayoutType::Grid, LayoutType::Vertical,
                                         LayoutType::Horizontal),
                         [](const auto& info) { return EnumName(info.param); });

// Mixes drags with jumps to a random position and with switching the view off and on. The fixed
// seed repeats the same moves on each run, and the rounds step one to four frames.
TEST_P(EachLayout, KeepsEveryVisibleItemOnItsValueThroughRandomScrolling) {
    Build(GetParam());
    view->UpdateData(Numbers(1000));
    std::mt19937 random(7);
    std::uniform_real_distribution<float> offset(-200, 200), share(0, 1);
    int furthest = 0;
    for (int round = 0; round < 150; ++round) {
        if (round % 10 == 5) {
            At<ScrollRect>("View").SetNormalizedPosition(Vector2(share(random)));
        } else if (round % 10 == 8) {
            shelf->sceneObject().SetActive(false);
            shelf->sceneObject().SetActive(true);
        } else {
            Drag(middle, middle + Vector2(offset(random), offset(random)), 3);
        }
        StepFrames(1 + round % 4);
        ASSERT_NO_FATAL_FAILURE(ExpectEveryVisibleValueInPlace()) << round;
        furthest = std::max(furthest, shelf->firstIndex());
    }
    // Guards the test itself: the scrolling must really have gone far down the thousand values.
    EXPECT_GT(furthest, 500);
    // A grid keeps one row more than the 20 it was given, and the other layouts keep just their 6.
    EXPECT_EQ(root->childCount(), GetParam() == LayoutType::Grid ? 24 : 6);
}

TEST_P(EachLayout, ARefillAddsMissingItemsAndPutsAllBackInPlace) {
    Build(GetParam());
    // Goes from nothing to fewer values than the view can show, then to many, back and up again.
    // Each refill finds the list where the previous round had scrolled it.
    for (const int count : {0, 4, 400, 4, 100}) {
        view->UpdateData(Numbers(count));
        ASSERT_NO_FATAL_FAILURE(ExpectEveryVisibleValueInPlace()) << count;
        At<ScrollRect>("View").SetNormalizedPosition(Vector2(0.37f));
        StepFrames();
        ASSERT_NO_FATAL_FAILURE(ExpectEveryVisibleValueInPlace()) << count;
    }
}

TEST_P(EachLayout, AThousandRefillsKeepNoMoreItemsThanTheViewNeeds) {
    Build(GetParam());
    const int most = GetParam() == LayoutType::Grid ? 24 : 6;
    std::mt19937 random(11);
    for (int round = 0; round < 1000; ++round) {
        view->UpdateData(Numbers(static_cast<int>(random() % 300)));
        if (round % 3 == 0) At<ScrollRect>("View").SetNormalizedPosition(Vector2(0.5f));
        StepFrames();
        ASSERT_LE(root->childCount(), most) << round;
    }
    view->UpdateData(Numbers(100));
    StepFrames();
    EXPECT_NO_FATAL_FAILURE(ExpectEveryVisibleValueInPlace());

    // A grid pads the caller's list once; the same list given again is not padded further.
    const auto same = Numbers(10);
    for (int round = 0; round < 1000; ++round) view->UpdateData(same);
    EXPECT_EQ(same->size(), GetParam() == LayoutType::Grid ? 12u : 10u);
    EXPECT_LE(root->childCount(), most);
}

TEST_F(Lists, AnItemMovesOncePastItsLineAndIsDrawnOnceHoweverFarTheJump) {
    Build(LayoutType::Vertical);
    view->UpdateData(Numbers(100'000));
    EXPECT_EQ(std::exchange(Cell::draws, 0), 6) << "also the first, whose value is the default";
    // Giving the same list again must not redraw items whose values are unchanged; the check after
    // the next scroll covers this as well.
    view->UpdateData(view->datas);
    ScrollTo(110);
    EXPECT_EQ(Cell::draws, 0);
    // At exactly 110 the first item stays, and one unit further it moves to the other end. Going
    // there and back costs one draw each way, two in all.
    ScrollTo(111);
    EXPECT_EQ(shelf->firstIndex(), 1);
    ScrollTo(0);
    EXPECT_EQ(shelf->firstIndex(), 0);
    EXPECT_EQ(std::exchange(Cell::draws, 0), 2);

    // Jumps to the very end. The six items are drawn once each, not once for every line passed.
    ScrollTo(root->size().y - 440);
    EXPECT_EQ(shelf->lastIndex(), 99'999);
    EXPECT_EQ(Cell::draws, 6);
    ExpectEveryVisibleValueInPlace();
}

TEST_F(Lists, AGridPadsTheCallersListAndDisposingEmptiesIt) {
    Build(LayoutType::Grid);
    const auto numbers = Numbers(10);
    view->UpdateData(numbers);
    // Ten values fill up to three rows of four in the caller's own list, and the content's height
    // follows: 5 + 3 * 110 = 335.
    EXPECT_EQ(numbers->size(), 12u);
    EXPECT_EQ(root->size().y, 335);

    shelf->Dispose();
    // The view shares the list with its caller instead of copying it, so disposing empties it here
    // too.
    EXPECT_TRUE(numbers->empty());
    view->UpdateData(Numbers(100));
    ExpectEveryVisibleValueInPlace();
    StepFrames(20);
    EXPECT_EQ(root->childCount(), 24);
    ScrollTo(500);
    EXPECT_EQ(shelf->firstIndex(), 0) << "it follows no more until the next Init";
}

/// What an item may do to its list while it draws, as a shop's cell that sells out does.
struct WhileDrawing : Lists, testing::WithParamInterface<std::tuple<const char*, bool>> {};
INSTANTIATE_TEST_SUITE_P(, WhileDrawing,
                         testing::Combine(testing::Values("refills", "disposes", "destroys"),
                                          testing::Bool()),
                         [](const auto& info) {
                             return std::string(std::get<0>(info.param)) +
                                    (std::get<1>(info.param) ? "WhileScrolling" : "WhileFilling");
                         });

TEST_P(WhileDrawing, AnItemMayChangeItsListAndWhatStaysIsInPlace) {
    const auto [act, isScrolling] = GetParam();
    Build(LayoutType::Vertical);
    const LogCapture log;
    bool hasActed = false;
    Cell::onDraw = [&, act](int value) {
        // Filling draws values 0 to 5, so 3 comes up then, while 8 first appears when scrolling to
        // 600. The exchange lets the action happen once; without it the refill would draw the same
        // value again and start another refill.
        if (value != (isScrolling ? 8 : 3) || std::exchange(hasActed, true)) return;
        // Compares as string_view, because comparing two plain char pointers would compare
        // addresses.
        if (act == std::string_view("refills")) view->UpdateData(Numbers(20));
        if (act == std::string_view("disposes")) shelf->Dispose();
        if (act == std::string_view("destroys")) DestroyImmediately(&shelf->sceneObject());
    };
    view->UpdateData(Numbers(100));
    // The shelf may already have been destroyed while it was being filled.
    if (shelf) ScrollTo(600);
    StepFrames();
    // The callback refers to locals of this test and is static, so it must not outlive them.
    Cell::onDraw = nullptr;

    EXPECT_TRUE(hasActed);
    EXPECT_THAT(log.errors(), testing::IsEmpty());
    if (act == std::string_view("destroys")) {
        EXPECT_FALSE(shelf);
    } else if (act == std::string_view("disposes")) {
        EXPECT_TRUE(shelf->list().empty());
    } else {
        EXPECT_EQ(shelf->datasNum(), 20);
        ExpectEveryVisibleValueInPlace();
    }
}

TEST_F(Lists, AGridWithALargeCapMakesARowMoreThanItsValuesNeed) {
    Build(LayoutType::Grid);
    // None of these caps is a multiple of four, and adding a row to either of the first two would
    // overflow an int. The ten values still get just 12 items.
    for (const int cap : {INT_MAX, INT_MAX - 2, INT_MAX - 4}) {
        shelf->Init(cap, *root);
        view->UpdateData(Numbers(10));
        EXPECT_EQ(shelf->list().size(), 12u) << cap;
        shelf->Dispose();
    }
}

TEST_F(Lists, AGridOfMoreColumnsThanItCanMakeIsRefused) {
    // Padded to whole rows, ten values would take gigabytes, and as many items.
    EXPECT_ERROR(Build(LayoutType::Grid, INT_MAX), RangeError,
                 Format("The scroll view View has {0} columns", INT_MAX));
    // The shelf from the refused Build is still there and can be given data; it just does not pad
    // it.
    shelf->UpdateData(Numbers(10));
    EXPECT_EQ(shelf->datasNum(), 10) << "nothing padded";
}

TEST_F(Lists, AFaultySetUpIsNamed) {
    Build(LayoutType::Grid);
    LogCapture log;
    // A cap that is no multiple of the column count is logged and does not throw.
    shelf->Init(10);
    EXPECT_THAT(log.errors(), testing::ElementsAre(testing::HasSubstr("10,无法被列数:4整除")));
    shelf->itemName = "Nothing.prefab";
    // A grid looks for its item when the data arrives, the other layouts already in Init, so the
    // missing template is reported at different calls.
    EXPECT_THROW(shelf->UpdateData(Numbers(4)), MissingKeyError);
    shelf->layoutType = LayoutType::Vertical;
    EXPECT_THROW(shelf->Init(6), MissingKeyError);
}

}  // namespace
}  // namespace Orvane::UIKit
