#pragma once

#include <string>

#include "orvane/base/lifetime/delegate.h"
#include "orvane/base/reflection/reflect.h"

namespace Orvane::UIKit {

struct Message {
    std::string Key;
    Values Value;
};

/// Handlers by message type, for panels that do not know each other. Main thread only.
namespace MessageCenter {

using DelMsg = Action<Message>;

void AddMsgListener(NameKey messageType, const DelMsg& handler);
void RemoveMsgListener(NameKey messageType, const DelMsg& handler);
void SendMessage(NameKey messageType, const Message& msg);
void ClearALLMsgListener();

}  // namespace MessageCenter
}  // namespace Orvane::UIKit
