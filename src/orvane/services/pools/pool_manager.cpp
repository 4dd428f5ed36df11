#include "orvane/services/pools/pool_manager.h"

#include "orvane/core/scene/transform_extender.h"

namespace Orvane::Pool {

void MoveToHolder(AssetsKit::Recyclable& item) {
    if (const auto manager = PoolManager::Instance()) manager->Release(item);
}

ORVANE_REGISTER(PoolManager);

void PoolManager::Release(AssetsKit::Recyclable& item) {
    const auto* entry = pools_.Find(item.assetName());
    if (entry && entry->holder)
        Core::TransformExtender::SetParentZero(item.transform(), entry->holder);
}

void PoolManager::InitializeDefaultSize(int min, int max) {
    defaultMinSize_ = min;
    defaultMaxSize_ = max;
}

void PoolManager::ClearPool(std::string_view key) {
    const auto* found = pools_.Find(key);
    if (!found) return;
    const auto entry = *found;
    pools_.erase(key);
    entry.pool->Clear();
    if (!entry.holder) return;

    // An item that was handed out and never moved still lies under the holder, and is its user's.
    const auto children = entry.holder->transform().children();
    for (auto* child : std::vector(children.begin(), children.end())) {
        if (child->sceneObject().isActive()) child->SetParent(&transform());
    }
    Destroy(entry.holder);
}

void PoolManager::ClearAllPool() {
    while (!pools_.empty()) ClearPool(std::string(pools_.begin()->first));
}

std::shared_ptr<IPool> PoolManager::Find(std::string_view key) const {
    const auto* entry = pools_.Find(key);
    return entry ? entry->pool : nullptr;
}

void PoolManager::Register(const std::string& key, std::shared_ptr<IPool> pool) {
    if (!pools_.contains(key))
        pools_.Add(key, {std::move(pool), SceneObject::Create(key, &transform())});
}

}  // namespace Orvane::Pool
