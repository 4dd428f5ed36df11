#include "orvane/services/pools/item_store.h"

#include <algorithm>

#include "orvane/base/reflection/type_name.h"
#include "orvane/core/logging/log_util.h"

namespace Orvane::Pool {

ItemStore::ItemStore(PoolConfig config) : config_(std::move(config)) {
    if (config_.maxSize <= 0)
        throw ArgumentError(Format("{0}: maxSize", "Max Size must be greater than 0"));
    parked_.reserve(std::clamp(config_.minSize, 0, config_.maxSize));
}

Component* ItemStore::Take() {
    for (; !parked_.empty(); --totalCount_) {
        auto* item = parked_.back().get();
        parked_.pop_back();
        if (item) return item;
    }
    return nullptr;
}

void ItemStore::ExpectNotParked(const Component& item) const {
    const auto isItem = [&](const Handle<Component>& parked) { return parked == &item; };
    if (config_.checkPoolSize && std::ranges::any_of(parked_, isItem)) {
        throw InvalidOperationError(
            "Trying to release an object that has already been released to the pool.");
    }
}

bool ItemStore::Park(Component& item) {
    if (parkedCount() >= config_.maxSize) {
        --totalCount_;
        return false;
    }
    parked_.emplace_back(item);
    for (auto& waking : waking_) waking.wasParked = waking.wasParked || waking.item == &item;
    return true;
}

std::vector<Component*> ItemStore::TakeAll() {
    std::vector<Component*> items;
    while (auto* item = Take()) items.push_back(item);
    totalCount_ = 0;
    return items;
}

void ItemStore::ReportKind(PoolType itemKind, const std::type_info& itemType) const {
    Core::LogUtil::LogErrorFormat("ResPool", "类型:{0}的poolType={1}和对象池的poolType={2}不匹配",
                                  ShortNameOf(itemType), itemKind, config_.poolType);
}

}  // namespace Orvane::Pool
