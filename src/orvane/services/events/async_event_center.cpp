#include "orvane/services/events/async_event_center.h"

#include <algorithm>
#include <vector>

#include "orvane/base/lifetime/immortal.h"

namespace Orvane::EventKit {
namespace {

struct ListenersByTypeAndId : TextMap<TextMap<std::vector<AnyListener>>> {};

}  // namespace

void AsyncEventCenter::AddListener(NameKey type, NameKey id, const AnyListener& callBack) {
    if (!callBack.callable) return;
    // Listeners that leave die with this copy, after the table is whole again: the end of their
    // captures may run any code, this table's calls among it.
    std::vector<AnyListener> gone;
    auto& listeners = Immortal<ListenersByTypeAndId>()[type.ToString()][id.ToString()];
    std::erase_if(listeners, [&](const AnyListener& one) {
        if (one.callable->tether.holds()) return false;
        gone.push_back(one);
        return true;
    });
    if (!listeners.empty()) listeners.front().signature->ExpectSame(*callBack.signature, type, id);
    listeners.push_back(callBack);
}

void AsyncEventCenter::RemoveListener(NameKey type, NameKey id, const AnyListener& callBack) {
    auto& table = Immortal<ListenersByTypeAndId>();
    const auto ofType = table.find(type.view());
    if (ofType == table.end()) {
        throw ArgumentError("注销监听异常：没有注册事件类型为" + type.ToString() + "的事件！！！");
    }
    auto& byId = ofType->second;
    const auto entry = byId.find(id.view());
    if (entry == byId.end()) {
        throw ArgumentError("注销监听异常：事件类型为" + type.ToString() + " 没有注册事件ID为" +
                            id.ToString() + "的事件！！！");
    }
    auto& listeners = entry->second;
    if (*listeners.front().signature != *callBack.signature) {
        throw ArgumentError("注销监听异常：注册和注销的委托类型不匹配！！！");
    }

    const auto equal = std::ranges::find_if(listeners, [&](const AnyListener& one) {
        return callBack.callable && one.callable->Equals(*callBack.callable);
    });
    if (equal != listeners.end()) listeners.erase(equal);
    if (listeners.empty()) byId.erase(entry);
    if (byId.empty()) table.erase(ofType);
}

std::span<const AnyListener> AsyncEventCenter::Find(std::string_view type, std::string_view id) {
    const auto& table = Immortal<ListenersByTypeAndId>();
    const auto ofType = table.find(type);
    if (ofType == table.end()) return {};
    const auto entry = ofType->second.find(id);
    if (entry == ofType->second.end()) return {};
    return entry->second;
}

}  // namespace Orvane::EventKit
