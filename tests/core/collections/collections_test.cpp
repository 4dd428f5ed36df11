/*
 * Checks the helpers for arrays, lists, weighted draws and sorting on small sets of numbers and
 * one item type. Random helpers are tested by what holds for any draw, such as which elements may
 * appear, or with the draw passed in. Much of the rest concerns input that has no good answer:
 * some helpers then throw, others return nullopt or a fixed value, and callers have to know which.
 */
#include <numeric>
#include <set>

#include <gmock/gmock.h>

#include "orvane/core/collections/array_extender.h"
#include "orvane/core/collections/list_extender.h"
#include "orvane/core/collections/sort_util.h"
#include "orvane/core/conversion/object_extender.h"
#include "orvane/core/math/float_extender.h"
#include "orvane/core/math/int_extender.h"

namespace Orvane::Core {
namespace {

using namespace testing;

using Ints = std::vector<int>;

// A filter that lets everything through; negated, it leaves nothing to pick.
constexpr auto any = [](int) { return true; };

// The constructor is implicit on purpose: lists such as {0, 5} below become items of that heft.
// Any sort key other than "heft" falls back to the rank.
struct Item : IWeight, ISortable {
    Item(int heft, int rank = 0) : heft(heft), rank(rank) {}
    int weight() const override { return heft; }
    int GetSortPriority(const std::string& by) const override { return by == "heft" ? heft : rank; }

    int heft;
    int rank;
};

TEST(Collections, Neighbours) {
    const Ints items{1, 2, 3};
    const auto around = [&](int value, bool loop) {
        return std::pair(ArrayExtender::GetPrevious(items, value, loop),
                         ListExtender::GetNext(items, value, loop));
    };
    EXPECT_THAT(around(1, true), Pair(3, 2));
    EXPECT_THAT(around(1, false), Pair(1, 2));
    EXPECT_THAT(around(3, true), Pair(2, 1));
    EXPECT_THAT(around(3, false), Pair(2, 3));
    // A value that is not in the list gets the same answer as the first element when looping.
    // Without looping, both directions give the last element.
    EXPECT_THAT(around(9, true), Pair(3, 2));
    EXPECT_THAT(around(9, false), Pair(3, 3));
    EXPECT_THROW(ListExtender::GetNext(Ints(), 1, true), RangeError);
    EXPECT_THROW(ListExtender::Last(Ints()), RangeError);
}

TEST(Collections, Arrays) {
    using namespace ArrayExtender;
    // The parts are what is just in the first, what is in both, and what is just in the second.
    // The shared 2 appears twice, as in the first.
    EXPECT_THAT(Comparision(Ints{1, 2, 2}, Ints{2, 3}), FieldsAre(Ints{1}, Ints{2, 2}, Ints{3}));
    // The second argument is a position, not a value, so the 2 goes.
    EXPECT_EQ(Remove(std::array{1, 2, 3}, 1), (Ints{1, 3}));
    EXPECT_THROW(Remove(Ints{1}, 1), RangeError);
    EXPECT_EQ(Find(Ints{1, 2}, [](int n) { return n > 2; }), std::nullopt);
    EXPECT_EQ(GetMinIndex(std::array{2.f, 1.f, 1.f}), (Ints{1, 2}));
    std::array pointers{std::make_shared<int>()};
    EXPECT_FALSE(IsAllNull(pointers));
    // Sets the elements to null but keeps their number, so the array is all null and still not
    // empty.
    Clear(pointers);
    EXPECT_TRUE(IsAllNull(pointers) && !IsNullOrEmpty(&pointers));
}

TEST(Collections, ListsChangeInPlace) {
    using namespace ListExtender;
    Ints list{1, 1, 2, 1, 3, 2, 4, 3};
    int duplicate = 0;
    EXPECT_TRUE(FindDuplicates(list, 3, duplicate) && duplicate == 1);
    RemoveBack(list, 1);
    EXPECT_EQ(list, (Ints{1, 1, 2, 3, 2, 4, 3}));
    ClearSame(list);
    // Moves the value 2 to position 3. ClearSame has left 1, 2, 3, 4, the first of each value, so
    // the result is 1, 3, 4, 2.
    Move(list, 2, 3);
    EXPECT_EQ(list, (Ints{1, 3, 4, 2}));
    Move(list, 4, 0);
    EXPECT_THROW(Move(list, 4, 4), RangeError);
    EXPECT_EQ(DeepClone(RemoveExcessItems(list, 3)), (Ints{4, 1, 3}));
    EXPECT_EQ(GetLen(list, [](int n) { return n > 1; }), 2);

    std::list<std::optional<int>> linked{{}, 5, {}};
    EXPECT_EQ(GetNotNullElements(linked), 5);
    RemoveNullElements(linked);
    RemoveFromLinkedList(linked, 5);
    EXPECT_THROW(GetNotNullElements(linked), NullError);
}

TEST(Collections, RandomPicksEndWhenTooFewElementsDiffer) {
    const Ints items{1, 1, 1, 1, 2};
    // Three are asked for, but there are just two different values, so two come back instead of an
    // endless search.
    EXPECT_THAT(ArrayExtender::Random(items, 3, any), UnorderedElementsAre(1, 2));
    EXPECT_EQ(ArrayExtender::Random(items, 5, any), items);
    EXPECT_THAT(ArrayExtender::RandomRate(items, 2, any, std::array{1e-9f, 0.f}), SizeIs(1));
    EXPECT_THAT(ListExtender::Random(items, 9, true), UnorderedElementsAreArray(items));
    EXPECT_THAT(ListExtender::Random(items, 9, false), SizeIs(9));
    EXPECT_EQ(ListExtender::Random(items, std::not_fn(any)), std::nullopt);
}

TEST(Collections, ShuffleMakesOneCycle) {
    Ints list(50);
    std::iota(list.begin(), list.end(), 0);
    ListExtender::Shuffle(list);
    std::set<int> visited;
    // Reads the list as a map from position to position and follows it from 0. Reaching all 50
    // means one single cycle, so no element stayed in place.
    for (int at = 0; visited.insert(at).second;) at = list[at];
    EXPECT_EQ(visited.size(), list.size());
}

TEST(Weights, ADrawOfTheSumPicksTheLastPositiveWeight) {
    const std::array weights{0.f, 1.f, 2.f, 0.f};
    // The running sums are 0, 1, 3, 3. A draw of 0 must skip the weightless first position, and a
    // draw of the full sum, 3, must not fall on the weightless last one.
    for (const auto& [draw, position] : {std::pair(0.f, 1), {0.9f, 1}, {1.f, 2}, {3.f, 2}}) {
        EXPECT_EQ(Weights::Pick(weights, draw), position) << draw;
    }
    EXPECT_EQ(IntExtender::RandomWeight(Ints{0, 0}), -1);
    EXPECT_EQ(FloatExtender::RandomWeight(std::array{0.f, 0.f}), 0);
    Ints left{3, 0, 1};
    // Drawing uses up the weights in the caller's list, so the next draw finds none and throws.
    EXPECT_THAT(IntExtender::RandomWeight(left, 2), UnorderedElementsAre(0, 2));
    EXPECT_THROW(IntExtender::RandomWeight(left, 1), RangeError);
    EXPECT_EQ(ObjectExtender::RandomByWeight(std::vector<Item>{0, 5}).value_or(0).heft, 5);
    EXPECT_EQ(WeightUtil::GetMaxWeight(std::vector<Item>{{0, 1}, {5, 2}, {5, 3}}).rank, 2);
}

TEST(SortUtil, LaterConditionsBreakTies) {
    std::vector<Item> items{{1, 9}, {3, 1}, {3, 2}};
    // A lazy view: it reads the items anew each time and so shows the order after each sort.
    const auto ranks = items | std::views::transform(&Item::rank);
    SortUtil::SortMultiple(items, {"heft", "rank"}, SortType::Down);
    EXPECT_EQ(Ints(ranks.begin(), ranks.end()), (Ints{2, 1, 9}));
    SortUtil::Sort(items, "rank", SortType::Up);
    EXPECT_EQ(Ints(ranks.begin(), ranks.end()), (Ints{1, 2, 9}));
}

TEST(SortUtil, SortFastSurvivesDescendingInput) {
    Ints numbers(300'000);
    // Filled from the back, so the numbers fall from 299,999 to 0, an order that drives a simple
    // quicksort into quadratic time and deep recursion. Both bounds are inclusive, so position 0
    // keeps its value.
    std::iota(numbers.rbegin(), numbers.rend(), 0);
    SortUtil::SortFast(numbers, 1, 299'999);
    EXPECT_EQ(numbers[0], 299'999);
    EXPECT_TRUE(std::is_sorted(numbers.begin() + 1, numbers.end()));
    EXPECT_THROW(SortUtil::SortFast(numbers, 0, 300'000), RangeError);

    Ints few{3, 5, 1, 4, 3};
    // One partition step around the first element, 3. It ends at position 2, with nothing greater
    // before it and nothing smaller after it.
    EXPECT_EQ(SortUtil::SortUnit(few, 0, 4), 2);
    EXPECT_EQ(few, (Ints{3, 1, 3, 4, 5}));
}

}  // namespace
}  // namespace Orvane::Core
