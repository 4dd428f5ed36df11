#pragma once

#include <memory>
#include <string>

#include "orvane/content/assets/assets_manager.h"
#include "orvane/services/pools/recyclable.h"

namespace Orvane::Pool {

class IPool {
public:
    virtual ~IPool() = default;

    /// Destroys the parked items.
    virtual void Clear() = 0;
};

/// Puts the item under the holder of its key, when that has one. As PoolManager::Release.
void MoveToHolder(AssetsKit::Recyclable& item);

/// Hands out copies of one template, and makes a new one only when none is parked. A parked copy
/// keeps its asset reference. Main thread only.
template <class T>
class ResPool : public IPool, public std::enable_shared_from_this<ResPool<T>> {
public:
    /// Once, before any other use; the PoolManager does it.
    virtual void Initialize(PoolType poolType, std::string key, int minSize, int maxSize,
                            bool checkPoolSize) {
        store_ = std::make_shared<ItemStore>(
            PoolConfig{poolType, std::move(key), minSize, maxSize, checkPoolSize});
    }

    const PoolConfig& poolConfig() const { return store_->config(); }
    int totalCount() const { return store_->totalCount(); }
    int inacitveCount() const { return store_->parkedCount(); }
    int activeCount() const { return totalCount() - inacitveCount(); }

    /// An active item; null when a new one is needed and cannot be made, and when waking the item
    /// sent it back to the pool.
    virtual T* Get() {
        auto* item = static_cast<T*>(store_->Take());
        if (!item) {
            item = OnCreatePoolItem();
            if (!item) return nullptr;
            store_->CountMade();
        }
        if (!store_->Wake(*item, [&] { OnGetPoolItem(*item); })) return nullptr;
        store_->CheckKind(item->poolType(), typeid(T));
        return item;
    }

    /// Parks the item, or destroys it when the pool is full. With the check on, raises an
    /// InvalidOperationError for one that is already parked.
    void Release(T& item) {
        const auto store = store_;
        store->Release(
            item,
            [&] {
                OnReleasePoolItem(item);
                MoveToHolder(item);
            },
            [&] { OnDestoryPoolItem(item); });
    }

    void Clear() override {
        for (auto* item : store_->TakeAll()) OnDestoryPoolItem(*static_cast<T*>(item));
    }

protected:
    virtual T* OnCreatePoolItem() {
        return AssetsKit::AssetsManager::Instance().LoadTemplateSync<T>(poolConfig().key).get();
    }
    virtual void OnGetPoolItem(T& item) { item.sceneObject().SetActive(true); }
    virtual void OnReleasePoolItem(T& item) { item.sceneObject().SetActive(false); }
    virtual void OnDestoryPoolItem(T& item) { Destroy(item.sceneObject()); }

    const std::shared_ptr<ItemStore>& store() const { return store_; }

private:
    std::shared_ptr<ItemStore> store_;
};

/// An item that comes from no template: a T on an empty object, both named with the key.
template <class T>
T& MakeBareItem(const std::string& key) {
    if constexpr (std::is_abstract_v<T>) {
        throw InvalidOperationError(Format("{0}: an abstract item needs a template", key));
    } else {
        auto& item = SceneObject::Create(key).AddComponent<T>();
        static_cast<AssetsKit::IRecyclableComponent&>(item).MarkAssetName(key);
        static_cast<AssetsKit::IRecyclableComponent&>(item).OnCreate();
        return item;
    }
}

/// Its key is that of a sound clip.
template <class T>
class AudioPool : public ResPool<T> {
protected:
    T* OnCreatePoolItem() override { return &MakeBareItem<T>(this->poolConfig().key); }
};

}  // namespace Orvane::Pool
