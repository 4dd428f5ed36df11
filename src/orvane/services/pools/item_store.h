#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "orvane/base/lifetime/on_scope_exit.h"
#include "orvane/engine/scene/scene_object.h"

namespace Orvane::Pool {

enum class PoolType { Res, AsyncRes, Audio, AsyncAudio, Object };
ORVANE_DESCRIBE_ENUM(PoolType, Res, AsyncRes, Audio, AsyncAudio, Object)

struct PoolConfig {
    PoolType poolType = PoolType::Res;
    /// The template's key, and the pool's name.
    std::string key;
    /// Room that is reserved; nothing is made in advance.
    int minSize = 1;
    /// The most items that are parked at once.
    int maxSize = 10;
    /// Whether to refuse an item that is already parked.
    bool checkPoolSize = true;
};

/// The parked items of one pool, and the count of all it has made. The scene owns the items: one
/// that is destroyed while parked is forgotten.
class ItemStore {
public:
    /// Raises an ArgumentError for a maximum below 1.
    explicit ItemStore(PoolConfig config);

    const PoolConfig& config() const { return config_; }
    int totalCount() const { return totalCount_; }
    int parkedCount() const { return static_cast<int>(parked_.size()); }

    void CountMade() { ++totalCount_; }
    /// The one parked last, or null.
    Component* Take();
    /// Raises an InvalidOperationError for a parked item, when the check is on.
    void ExpectNotParked(const Component& item) const;
    /// False when the store is full; the item then no longer counts.
    bool Park(Component& item);
    /// Parks the item once `ready` has readied it, or else hands it to `destroy`. Raises as
    /// ExpectNotParked. The item's own hooks may release it again meanwhile, which does nothing, so
    /// that it is parked once.
    void Release(Component& item, const auto& ready, const auto& destroy) {
        ExpectNotParked(item);
        if (std::ranges::count(releasing_, &item) > 0) return;
        releasing_.push_back(&item);
        const OnScopeExit released([this, &item] { std::erase(releasing_, &item); });
        ready();
        if (!Park(item)) destroy();
    }
    /// Wakes an item that was just taken or made. False when waking sent it straight back, as an
    /// item does that recycles itself when it is enabled without a target, or destroyed it: one
    /// object must not have two users. Its hooks may take from this store meanwhile, also the item
    /// itself once it is parked again.
    bool Wake(const Component& item, const auto& wake) {
        waking_.push_back({&item});
        const OnScopeExit woken([this] { waking_.pop_back(); });
        wake();
        return !waking_.back().wasParked && !item.isDestroyed();
    }
    /// The parked items that still live. The count starts from 0 again.
    std::vector<Component*> TakeAll();

    /// Logs an error when an item's own kind is not the pool's.
    void CheckKind(PoolType itemKind, const std::type_info& itemType) const {
        if (itemKind != config_.poolType) ReportKind(itemKind, itemType);
    }

private:
    void ReportKind(PoolType itemKind, const std::type_info& itemType) const;

    PoolConfig config_;
    std::vector<Handle<Component>> parked_;
    /// Those whose release is under way.
    std::vector<const Component*> releasing_;
    struct Waking {
        const Component* item;
        bool wasParked = false;
    };
    /// Those being woken, innermost last.
    std::vector<Waking> waking_;
    int totalCount_ = 0;
};

}  // namespace Orvane::Pool
