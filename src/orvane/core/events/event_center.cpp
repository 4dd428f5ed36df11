#include "orvane/core/events/event_center.h"

#include <bit>
#include <cstring>
#include <utility>

#include <boost/unordered/unordered_flat_map.hpp>

#include "orvane/base/lifetime/immortal.h"

namespace Orvane::EventKit {
namespace {

/// Type and id make one key, so that a send takes one lookup.
using Key = std::pair<std::string, std::string>;
using KeyView = std::pair<std::string_view, std::string_view>;

/// Eight bytes at a time, the last eight overlapping those before: the general-purpose hashes
/// take longer than the rest of a send. The table spreads the result's bits itself.
std::uint64_t Fold(std::uint64_t hash, std::string_view text) {
    const auto mix = [&](std::uint64_t word) {
        hash = std::rotl(hash ^ word, 23) * 0x9E3779B97F4A7C15;
    };
    const auto mixAt = [&](std::size_t at) {
        std::uint64_t word;
        std::memcpy(&word, &text[at], sizeof word);
        mix(word);
    };
    if (text.size() >= 8) {
        for (std::size_t at = 0; at + 8 < text.size(); at += 8) mixAt(at);
        mixAt(text.size() - 8);
    } else {
        std::uint64_t word = 0;
        for (const unsigned char byte : text) word = word << 8 | byte;
        mix(word);
    }
    return hash;
}

struct KeyRules {
    using is_transparent = void;
    std::size_t operator()(KeyView key) const { return Fold(Fold(0, key.first), key.second); }
    bool operator()(KeyView a, KeyView b) const { return a == b; }
};

struct Table : boost::unordered_flat_map<Key, TypedListeners, KeyRules, KeyRules> {};

}  // namespace

void EventCenter::AddListener(NameKey type, NameKey id, const AnyListener& callBack) {
    if (!callBack.callable) return;
    auto& listeners = Immortal<Table>()[Key(type.view(), id.view())];
    if (const auto* present = listeners.signature())
        present->ExpectSame(*callBack.signature, type, id);
    listeners.Add(callBack);
}

void EventCenter::RemoveListener(NameKey type, NameKey id, const AnyListener& callBack) {
    auto& table = Immortal<Table>();
    const KeyView key(type.view(), id.view());
    const auto entry = table.find(key);
    if (entry == table.end()) return;
    if (!entry->second.Accepts(callBack)) {
        throw ArgumentError("注销监听异常：注册和注销的委托类型不匹配！！！检查参数是否匹配！！！");
    }
    // Listeners that leave die with this copy, after the table is whole again.
    const auto before = entry->second;
    entry->second.Remove(callBack);
    if (!entry->second.signature()) table.erase(entry);
}

const TypedListeners* EventCenter::Find(std::string_view type, std::string_view id) {
    const auto& table = Immortal<Table>();
    const auto entry = table.find(KeyView(type, id));
    return entry == table.end() ? nullptr : &entry->second;
}

}  // namespace Orvane::EventKit
