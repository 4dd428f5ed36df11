// Runs under ThreadSanitizer.
#include <atomic>
#include <functional>
#include <future>
#include <memory>
#include <tuple>

#include <gmock/gmock.h>

#include "orvane/base/lifetime/on_scope_exit.h"
#include "orvane/services/events/async_event_center.h"
#include "orvane/services/events/interaction_events.h"
#include "orvane/services/vibration/vibrations.h"

#include "support/expect_error.h"
#include "support/log_capture.h"

namespace Orvane::EventKit {
namespace {

TEST(AsyncEventCenter, StartsFittingListenersOnWorkersWithCopiesOfTheArguments) {
    const Testing::LogCapture log;
    std::promise<void> sent;
    std::string heard;
    const Action<std::string> listener = [&](const std::string& text) {
        sent.get_future().wait();
        heard = text;
    };
    AsyncEventCenter::AddListener("Chat", "Said", listener);
    AsyncEventCenter::AddListener("Chat", "Said", [](const std::string&) { throw Error("deaf"); });

    std::string text = "hello";
    EXPECT_FALSE(AsyncEventCenter::SendEvent("Chat", "Said", 1));
    EXPECT_FALSE(AsyncEventCenter::SendEvent("Chat", "Sung", text));
    EXPECT_TRUE(AsyncEventCenter::SendEvent("Chat", "Said", text));
    text = "changed";
    sent.set_value();
    Workers::Join();
    EXPECT_EQ(heard, "hello");
    EXPECT_THAT(log.errors(), testing::ElementsAre(testing::HasSubstr("deaf")));
}

TEST(AsyncEventCenter, EveryFailedRemovalRaises) {
    const Action<> listener = [] {};
    AsyncEventCenter::AddListener("A", "B", listener);
    EXPECT_ERROR(AsyncEventCenter::AddListener("A", "B", [](int) {}), ArgumentError,
                 "不能添加类型为");
    EXPECT_ERROR(AsyncEventCenter::RemoveListener("A", "B", [](int) {}), ArgumentError, "不匹配");
    EXPECT_ERROR(AsyncEventCenter::RemoveListener("A", "C", listener), ArgumentError,
                 "A 没有注册事件ID为C");
    AsyncEventCenter::RemoveListener("A", "B", listener);
    EXPECT_ERROR(AsyncEventCenter::RemoveListener("A", "B", listener), ArgumentError,
                 "没有注册事件类型为A");
}

// A listener whose captures, as they go, remove the listener of a sibling: the sweep of listeners
// whose object is gone lets go of them only once the table is whole again.
TEST(AsyncEventCenter, AListenerSweptAwayMayChangeTheTableAsItGoes) {
    struct Owner : Tracked {};
    auto owner = std::make_unique<Owner>();
    const Action<> sibling = [] {};
    const auto removeSibling = [&] { AsyncEventCenter::RemoveListener("Door", "Opened", sibling); };
    auto onItsEnd = std::make_shared<OnScopeExit<decltype(removeSibling)>>(removeSibling);
    const std::weak_ptr watched = onItsEnd;
    AsyncEventCenter::AddListener("Door", "Opened",
                                  Action<>(owner.get(), [onItsEnd = std::move(onItsEnd)] {}));
    AsyncEventCenter::AddListener("Door", "Opened", Action<>([] {}));
    AsyncEventCenter::AddListener("Door", "Opened", sibling);
    owner.reset();

    std::atomic<int> heard = 0;
    AsyncEventCenter::AddListener("Door", "Opened", Action<>([&] { ++heard; }));
    EXPECT_TRUE(watched.expired());
    EXPECT_TRUE(AsyncEventCenter::SendEvent("Door", "Opened"));
    Workers::Join();
    EXPECT_EQ(heard, 1);
    // The sibling is gone: removing it again finds the key but not the listener.
    AsyncEventCenter::RemoveListener("Door", "Opened", sibling);
}

struct Gadget : IEventSender<int>, IEventReceiver<int>, Tracked {
    std::string eventKey() const override { return "lever"; }
    std::vector<std::shared_ptr<EventSender<int>>>& eventSenders() override { return senders; }
    std::vector<std::shared_ptr<EventReceiver<int>>>& eventReceivers() override {
        return receivers;
    }

    void InitEventSender() override {
        const EventSenderItem<int> pulled{{1, "hard"}, {{.eventID = "Open"}}};
        senders.push_back(std::make_shared<EventSender<int>>(*this, pulled));
    }
    void InitEventReceiver() override {
        const EventReciverItem<int> opened{
            .eventID = "Open", .count = 2, .eventResponses = {{7, "a"}, {8, "b"}}};
        receivers.push_back(std::make_shared<EventReceiver<int>>(*this, opened));
    }
    void SendEvent(int condition, const std::string& args) override {
        senders[0]->SendEvent(condition, args);
    }
    bool TryPredicate(int, const std::string& args, const std::string& sent) override {
        if (onPredicate) std::exchange(onPredicate, {})();
        return args == sent;
    }
    void ResponseEvent(IEventer& sender, int response, const std::string&, const std::string&,
                       const std::string& args) override {
        responses += Format("{0}{1}{2} ", sender.eventKey(), response, args);
        if (onResponse) std::exchange(onResponse, {})();
    }

    std::vector<std::shared_ptr<EventSender<int>>> senders;
    std::vector<std::shared_ptr<EventReceiver<int>>> receivers;
    std::string responses;
    /// Once, at the next response.
    std::function<void()> onResponse;
    /// Once, at the next check of a condition.
    std::function<void()> onPredicate;
};

TEST(InteractionEvents, AReceiverAnswersItsCountOfMetConditions) {
    Gadget lever;
    Gadget door;
    lever.InitEventSender();
    door.InitEventReceiver();
    lever.SendEvent(2, "hard");
    lever.SendEvent(1, "softly");
    EXPECT_EQ(door.responses, "");

    for (int i = 0; i < 3; ++i) lever.SendEvent(1, "hard");
    EXPECT_EQ(std::exchange(door.responses, ""), "lever7a lever8b lever7a lever8b ");
    door.receivers[0]->Reset();
    lever.SendEvent(1, "hard");
    door.receivers[0]->Dispose();
    lever.SendEvent(1, "hard");
    EXPECT_EQ(door.responses, "lever7a lever8b ");
}

TEST(InteractionEvents, EachOperationFromAResponseHolds) {
    struct Items {
        std::unique_ptr<Gadget> lever = std::make_unique<Gadget>();
        std::unique_ptr<Gadget> door = std::make_unique<Gadget>();
    };
    const std::vector<std::tuple<const char*, std::function<void(Items&)>, const char*>> cases = {
        {"nothing", [](Items&) {}, "lever7a lever8b "},
        {"end the sender", [](Items& items) { items.lever.reset(); }, "lever7a "},
        {"dispose the sender", [](Items& items) { items.lever->senders[0]->Dispose(); },
         "lever7a lever8b "},
        {"dispose the receiver", [](Items& items) { items.door->receivers[0]->Dispose(); },
         "lever7a "},
        {"reset the receiver", [](Items& items) { items.door->receivers[0]->Reset(); },
         "lever7a lever8b "},
        {"send again", [](Items& items) { items.lever->SendEvent(1, "hard"); },
         "lever7a lever7a lever8b lever8b "},
    };
    for (const auto& [operation, operate, heard] : cases) {
        SCOPED_TRACE(operation);
        Items items;
        items.lever->InitEventSender();
        items.door->InitEventReceiver();
        items.door->onResponse = [&items, operate = operate] { operate(items); };
        const auto& door = *items.door;
        items.lever->SendEvent(1, "hard");
        EXPECT_EQ(door.responses, heard);
    }
}

TEST(InteractionEvents, AnEventWithoutASenderIsANullError) {
    Gadget door;
    door.InitEventReceiver();
    EXPECT_ERROR(EventCenter::SendEvent("EventType_Default", "Open",
                                        static_cast<IEventer*>(nullptr), std::string("x")),
                 NullError, "sender");
    EXPECT_EQ(door.receivers[0]->count, 2);
}

TEST(InteractionEvents, AConditionThatDisposesItsSenderStillHolds) {
    auto lever = std::make_unique<Gadget>();
    Gadget door;
    lever->InitEventSender();
    door.InitEventReceiver();
    // As a condition that is met once, and then goes.
    lever->onPredicate = [&] { lever->senders.clear(); };
    lever->SendEvent(1, "hard");
    EXPECT_EQ(std::exchange(door.responses, ""), "lever7a lever8b ");

    lever->InitEventSender();
    lever->onPredicate = [&] { lever.reset(); };
    auto* sender = lever->senders[0].get();
    sender->SendEvent(1, "hard");
    EXPECT_EQ(door.responses, "");
}

TEST(InteractionEvents, ReceiversAfterOneThatEndedTheSenderHearNothingFromIt) {
    auto lever = std::make_unique<Gadget>();
    Gadget door;
    Gadget window;
    lever->InitEventSender();
    door.InitEventReceiver();
    window.InitEventReceiver();
    door.onResponse = [&] { lever.reset(); };
    lever->SendEvent(1, "hard");
    EXPECT_EQ(door.responses, "lever7a ");
    EXPECT_EQ(window.responses, "");
    EXPECT_EQ(window.receivers[0]->count, 2);
}

TEST(Vibrations, ATriggerReachesTheManagerOnlyThroughTheGamesListener) {
    using namespace VibrationKit;
    const Testing::LogCapture log;
    Core::LogUtil::Open();
    auto& manager = VibrationsManager::Instance();
    EventCenter::AddListener(OvEventType::Common, OvEventID::Vibrations,
                             {&manager, &VibrationsManager::OnVibrations});
    const auto& trigger = SceneObject::Create("Trigger").AddComponent<VibrationsEventReceiver>();
    trigger.Vibrations(0);
    manager.On(true);
    trigger.Vibrations(1);
    EXPECT_THAT(log.lines(), testing::ElementsAre(testing::EndsWith("震动：Heavy")));
}

}  // namespace
}  // namespace Orvane::EventKit
