#include "orvane/core/events/event_center.h"

#include "orvane/base/lifetime/immortal.h"

namespace Orvane::EventKit {
namespace {

struct ListenersByTypeAndId : TextMap<TextMap<TypedListeners>> {};

}  // namespace

void EventCenter::AddListener(NameKey type, NameKey id, const AnyListener& callBack) {
    if (!callBack.callable) return;
    auto& listeners = Immortal<ListenersByTypeAndId>()[type.ToString()][id.ToString()];
    if (!listeners.Accepts(callBack)) {
        throw ArgumentError(
            Format("事件类型={0},事件ID={1}，委托类型={2}，不能添加类型为 {3}的委托", type, id,
                   *listeners.signature(), *callBack.signature));
    }
    listeners.Add(callBack);
}

void EventCenter::RemoveListener(NameKey type, NameKey id, const AnyListener& callBack) {
    auto& table = Immortal<ListenersByTypeAndId>();
    const auto ofType = table.find(type.view());
    if (ofType == table.end()) return;
    auto& byId = ofType->second;
    const auto entry = byId.find(id.view());
    if (entry == byId.end()) return;

    auto& listeners = entry->second;
    if (!listeners.Accepts(callBack)) {
        throw ArgumentError("注销监听异常：注册和注销的委托类型不匹配！！！检查参数是否匹配！！！");
    }
    listeners.Remove(callBack);
    if (!listeners.signature()) byId.erase(entry);
    if (byId.empty()) table.erase(ofType);
}

const TypedListeners* EventCenter::Find(std::string_view type, std::string_view id) {
    const auto& table = Immortal<ListenersByTypeAndId>();
    const auto ofType = table.find(type);
    if (ofType == table.end()) return nullptr;
    const auto entry = ofType->second.find(id);
    return entry == ofType->second.end() ? nullptr : &entry->second;
}

}  // namespace Orvane::EventKit
