// Lets a game's items trigger each other from data. T identifies the game's conditions and
// responses, as a rule an enumeration. An item owns its senders and receivers. Main thread only.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "orvane/core/events/event_center.h"
#include "orvane/core/logging/log_util.h"

namespace Orvane::EventKit {

template <class T>
struct EventConditionItem {
    T conditionID{};
    std::string conditionArgs;
    ORVANE_DESCRIBE(EventConditionItem, (), (conditionID, conditionArgs));
};

struct EventItem {
    std::string eventType = "EventType_Default";
    std::string eventID;
    std::string eventArgs;
    ORVANE_DESCRIBE(EventItem, (), (eventType, eventID, eventArgs));
};

template <class T>
struct EventSenderItem {
    EventConditionItem<T> conditionItem;
    std::vector<EventItem> eventItem;
    ORVANE_DESCRIBE(EventSenderItem, (), (conditionItem, eventItem));
};

template <class T>
struct EventResponseItem {
    T responseID{};
    std::string args;
    ORVANE_DESCRIBE(EventResponseItem, (), (responseID, args));
};

template <class T>
struct EventReciverItem {
    std::string eventType = "EventType_Default";
    std::string eventID;
    /// How many events are answered; a negative count has no limit.
    int count = 1;
    std::vector<EventResponseItem<T>> eventResponses;
    ORVANE_DESCRIBE(EventReciverItem, (), (eventType, eventID, count, eventResponses));
};

template <class T>
class EventSender;
template <class T>
class EventReceiver;

/// On the bus, an interaction event is heard as `(IEventer* sender, std::string eventArgs)`. A
/// receiver raises a NullError for a null sender.
class IEventer {
public:
    virtual ~IEventer() = default;

    /// Names the item in the log.
    virtual std::string eventKey() const = 0;
};

/// Sees an item's end, when that can be seen: the item is a component or another Tracked object. A
/// plain item must outlive the events that it sends.
class EventerLife {
public:
    explicit EventerLife(const IEventer& item) {
        if (const auto* tracked = dynamic_cast<const Tracked*>(&item))
            token_ = tracked->lifeToken();
    }

    bool isAlive() const { return !token_ || token_->isAlive(); }

private:
    std::optional<LifeToken> token_;
};

/// The items whose events are on their way, innermost last, each with the mark of its life taken
/// while it lived: a response may end the sender before the next receiver hears of it, which then
/// must not look at the item.
class SendingItems {
public:
    SendingItems(const IEventer& item, const EventerLife& life) {
        sending_.push_back({&item, life});
    }
    ~SendingItems() { sending_.pop_back(); }
    SendingItems(const SendingItems&) = delete;
    SendingItems& operator=(const SendingItems&) = delete;

    /// The life of an item that sends through the bus directly is read from the item itself.
    static EventerLife LifeOf(const IEventer& sender) {
        for (auto one = sending_.rbegin(); one != sending_.rend(); ++one) {
            if (one->first == &sender) return one->second;
        }
        return EventerLife(sender);
    }

private:
    static inline std::vector<std::pair<const IEventer*, EventerLife>> sending_;
};

template <class T>
class IEventSender : public virtual IEventer {
public:
    virtual std::vector<std::shared_ptr<EventSender<T>>>& eventSenders() = 0;
    virtual void InitEventSender() = 0;
    /// Where the item reports that something happened.
    virtual void SendEvent(T conditionID, const std::string& args) = 0;
    /// Whether a condition that is configured with `args` holds for the reported `sendArg`.
    virtual bool TryPredicate(T conditionID, const std::string& args,
                              const std::string& sendArg) = 0;
};

template <class T>
class IEventReceiver : public virtual IEventer {
public:
    virtual std::vector<std::shared_ptr<EventReceiver<T>>>& eventReceivers() = 0;
    virtual void InitEventReceiver() = 0;
    virtual void ResponseEvent(IEventer& sender, T responseID, const std::string& eventType,
                               const std::string& eventID, const std::string& eventArgs) = 0;
};

template <class T>
class EventSender {
public:
    EventSender(IEventSender<T>& eventSender, const EventSenderItem<T>& senderModel)
        : eventSender(eventSender),
          conditionModel(senderModel.conditionItem),
          eventModel(senderModel.eventItem) {}

    /// Sends the configured events when the configured condition is this one, and holds.
    void SendEvent(T conditionID, const std::string& args) {
        auto& item = eventSender;
        if (conditionID != conditionModel.conditionID) return;
        // From copies, since the condition or a response may dispose this sender, and only while
        // its item lives, since they may end that too.
        const auto conditionArgs = conditionModel.conditionArgs;
        const auto events = eventModel;
        const EventerLife itemLife(item);
        if (!item.TryPredicate(conditionID, conditionArgs, args) || !itemLife.isAlive()) return;
        const SendingItems sending(item, itemLife);
        for (const auto& event : events) {
            if (!itemLife.isAlive()) return;
            Core::LogUtil::LogFormat(
                "EventSender",
                "交互物品：{0} 配置的条件 {1} 达成，发送事件：类型 ={2},ID = {3},参数:{4}",
                item.eventKey(), conditionID, event.eventType, event.eventID, args);
            EventCenter::SendEvent(event.eventType, event.eventID, &item, event.eventArgs);
        }
    }

    /// Takes it out of its item's list, which may be its end.
    void Dispose() {
        std::erase_if(eventSender.eventSenders(),
                      [this](const auto& one) { return one.get() == this; });
    }
    void Reset() {}

    IEventSender<T>& eventSender;
    EventConditionItem<T> conditionModel;
    std::vector<EventItem> eventModel;
};

/// Listens from its construction until it is disposed or goes.
template <class T>
class EventReceiver : public Tracked {
public:
    EventReceiver(IEventReceiver<T>& receiver, const EventReciverItem<T>& model)
        : eventReceiver(receiver),
          eventType(model.eventType),
          eventID(model.eventID),
          count(model.count),
          eventResponses(model.eventResponses),
          defaultCount(model.count) {
        EventCenter::AddListener(eventType, eventID, {this, &EventReceiver::OnReceiveEvent});
    }

    void Dispose() {
        Core::LogUtil::LogFormat("EventReceiver", "EventReceiver dispose {0}", eventID);
        EventCenter::RemoveListener(eventType, eventID, {this, &EventReceiver::OnReceiveEvent});
        eventResponses.clear();
    }
    void Reset() { count = defaultCount; }

    IEventReceiver<T>& eventReceiver;
    std::string eventType;
    std::string eventID;
    /// Receipts left.
    int count;
    std::vector<EventResponseItem<T>> eventResponses;
    const int defaultCount;

private:
    void OnReceiveEvent(IEventer* sender, const std::string&) {
        if (!sender) throw NullError("sender: an interaction event comes from an item");
        // A response may dispose or drop this receiver, or end the sender, also one of an earlier
        // receiver of the same event.
        const auto senderLife = SendingItems::LifeOf(*sender);
        if (count == 0 || !senderLife.isAlive()) return;
        if (count > 0) --count;
        const auto life = lifeToken();
        for (std::size_t i = 0; life.isAlive() && senderLife.isAlive() && i < eventResponses.size();
             ++i) {
            const auto response = eventResponses[i];
            Core::LogUtil::LogFormat("EventReceiver",
                                     "交互物品：{0} 接受到来自：{1} 的，类型={2},ID={3} "
                                     "的事件,执行响应ID={4}的逻辑,响应参数：{5}",
                                     eventReceiver.eventKey(), sender->eventKey(), eventType,
                                     eventID, response.responseID, response.args);
            eventReceiver.ResponseEvent(*sender, response.responseID, std::string(eventType),
                                        std::string(eventID), response.args);
        }
    }
};

}  // namespace Orvane::EventKit
