#include "orvane/ui/panels/message_center.h"

#include "orvane/base/lifetime/event.h"
#include "orvane/base/lifetime/immortal.h"

namespace Orvane::UIKit::MessageCenter {
namespace {

struct Handlers : OrderedMap<std::string, Event<Message>> {};

}  // namespace

void AddMsgListener(NameKey messageType, const DelMsg& handler) {
    Immortal<Handlers>()[messageType.ToString()].Add(handler);
}

void RemoveMsgListener(NameKey messageType, const DelMsg& handler) {
    if (auto* handlers = Immortal<Handlers>().Find(messageType.view())) handlers->Remove(handler);
}

void SendMessage(NameKey messageType, const Message& msg) {
    if (const auto* handlers = Immortal<Handlers>().Find(messageType.view())) (*handlers)(msg);
}

void ClearALLMsgListener() {
    Immortal<Handlers>().clear();
}

}  // namespace Orvane::UIKit::MessageCenter
