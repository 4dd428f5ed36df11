/*
 * Checks that events reach listeners by a pair of keys, type and ID, and only when the sent
 * arguments fit the listeners' signature. The first listener under a key fixes that signature
 * until the key has no listeners left. The later tests change the listeners while a send or an add
 * is still running, and let objects end without removing what they added.
 */
#include "orvane/core/events/event_center.h"

#include <memory>

#include <gmock/gmock.h>

#include "orvane/base/lifetime/on_scope_exit.h"

#include "support/allocation_counter.h"
#include "support/expect_error.h"

namespace Orvane::EventKit {
namespace {

// The enumerator's name is the key: a listener added under Topic::Shop is reached by sending to
// "Shop".
enum class Topic { Shop };
ORVANE_DESCRIBE_ENUM(Topic, Shop)

struct Till : Tracked {
    void OnSold(const std::string& item, int count) { sales += item + std::to_string(count); }
    std::string sales;
};

TEST(EventCenter, DeliversOnlyWhatFitsAndRefusesOtherSignatures) {
    Till till;
    EventCenter::AddListener(Topic::Shop, "Sold", {&till, &Till::OnSold});
    EXPECT_TRUE(EventCenter::SendEvent("Shop", "Sold", "tea", 2));
    // A float is not converted to the int parameter, so nothing is delivered.
    EXPECT_FALSE(EventCenter::SendEvent("Shop", "Sold", "tea", 2.0f));
    EXPECT_FALSE(EventCenter::SendEvent("Shop", "Sold"));
    EXPECT_FALSE(EventCenter::SendEvent("Shop", "Other", "tea", 2));
    EXPECT_EQ(till.sales, "tea2");

    EXPECT_ERROR(EventCenter::AddListener("Shop", "Sold", [](bool) {}), ArgumentError,
                 "事件类型=Shop,事件ID=Sold，委托类型=Action<string, int>，不能添加类型为 "
                 "Action<bool>的委托");
    EXPECT_ERROR(EventCenter::RemoveListener("Shop", "Sold", [] {}), ArgumentError, "注销监听异常");

    EventCenter::RemoveListener("Shop", "Sold", {&till, &Till::OnSold});
    EXPECT_FALSE(EventCenter::SendEvent("Shop", "Sold", "tea", 2));
    EXPECT_NO_THROW(EventCenter::AddListener("Shop", "Sold", [](bool) {}));
}

TEST(EventCenter, ASendOutlastsChangesAndAListenerLeavesWithItsObject) {
    int calls = 0;
    // The first listener removes both while the send is under way. The second is still called,
    // which makes calls 1, because a send works through the listeners it began with.
    const Action<> second = [&] { ++calls; };
    const Action<> first = [&] {
        EventCenter::RemoveListener("A", "B", first);
        EventCenter::RemoveListener("A", "B", second);
    };
    EventCenter::AddListener("A", "B", first);
    EventCenter::AddListener("A", "B", second);
    EXPECT_TRUE(EventCenter::SendEvent("A", "B"));
    EXPECT_EQ(calls, 1);

    {
        Till till;
        EventCenter::AddListener("A", "B", {&till, [&](int) { ++calls; }});
        EventCenter::SendEvent("A", "B", 1);
        const Testing::AllocationCounter allocations;
        // The second of two equal sends is the one measured: a repeated delivery must not
        // allocate. With the 1 from before, both bring calls to 3.
        EventCenter::SendEvent("A", "B", 1);
        EXPECT_EQ(allocations.count(), 0);
    }
    EXPECT_FALSE(EventCenter::SendEvent("A", "B", 1));
    EXPECT_EQ(calls, 3);
}

TEST(EventCenter, AListenerMayTakeABaseOfTheSentClass) {
    struct INamed {
        std::string name = "lever";
    };
    // INamed is the second base, so its address differs from the Lever's, and the pointer must be
    // adjusted on the way to the listener.
    struct Lever : Till, INamed {};

    std::string heard;
    EventCenter::AddListener("Door", "Open", [&](INamed* sender, int) { heard = sender->name; });
    Lever lever;
    // The pointer's declared class decides, not the object behind it: Till has no INamed base.
    EXPECT_FALSE(EventCenter::SendEvent("Door", "Open", static_cast<Till*>(&lever), 1));
    EXPECT_TRUE(EventCenter::SendEvent("Door", "Open", &lever, 1));
    EXPECT_EQ(heard, "lever");
}

// The listeners left under a key whose objects are all gone go when another signature takes the
// key; as their captures end, they may fill the table until it moves.
TEST(EventCenter, ListenersThatGoWhenTheirKeyIsTakenAgainMayChangeTheTable) {
    const auto fill = [] {
        for (int id = 0; id < 500; ++id)
            EventCenter::AddListener("Filler", std::to_string(id), [] {});
    };
    {
        Till till;
        // Copies of the listener share one guard, so fill runs once, when the last copy is
        // destroyed.
        EventCenter::AddListener(
            "Door", "Shut",
            Action<>(&till, [onItsEnd = std::make_shared<OnScopeExit<decltype(fill)>>(fill)] {}));
    }
    int heard = 0;
    // Dropping the dead listener runs fill inside this call, so the entry being taken must survive
    // 500 nested adds.
    EventCenter::AddListener("Door", "Shut", [&](int) { ++heard; });
    EXPECT_TRUE(EventCenter::SendEvent("Door", "Shut", 1));
    EXPECT_TRUE(EventCenter::SendEvent("Filler", "499"));
    EXPECT_EQ(heard, 1);
}

}  // namespace
}  // namespace Orvane::EventKit
