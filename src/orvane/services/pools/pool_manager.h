#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "orvane/core/managers/scene_singleton.h"
#include "orvane/services/pools/async_res_pool.h"

namespace Orvane::Pool {

/// One pool per key, and under this manager's object one holder for each pool's parked items.
/// Main thread only.
class PoolManager : public Core::SceneSingleton<PoolManager> {
public:
    /// The key's pool, made with the default sizes when there is none. Null when that is no TPool,
    /// for an empty key, and for the kind Object, which has no pool class.
    template <class T, class TPool = ResPool<T>>
    std::shared_ptr<TPool> GetPool(PoolType poolType, std::string_view key) {
        auto pool = Find(key);
        if (!pool)
            pool = InitializePool<T>(poolType, std::string(key), defaultMinSize_, defaultMaxSize_,
                                     true);
        return std::dynamic_pointer_cast<TPool>(pool);
    }

    /// A new pool, which becomes the key's unless that has one. Null as for GetPool.
    template <class T>
    std::shared_ptr<ResPool<T>> InitializePool(PoolType poolType, const std::string& key,
                                               int minSize, int maxSize,
                                               bool checkPoolSize = true) {
        const auto pool = key.empty() ? nullptr : MakePool<T>(poolType);
        if (!pool) return nullptr;
        pool->Initialize(poolType, key, minSize, maxSize, checkPoolSize);
        Register(key, pool);
        return pool;
    }

    /// Puts the item under the holder of its key, when that has one.
    void Release(AssetsKit::Recyclable& item);

    void InitializeDefaultSize(int min, int max);

    /// Destroys the parked items and the holder, and forgets the pool.
    void ClearPool(std::string_view key);
    void ClearAllPool();

private:
    struct Entry {
        std::shared_ptr<IPool> pool;
        Handle<SceneObject> holder;
    };

    template <class T>
    static std::shared_ptr<ResPool<T>> MakePool(PoolType poolType) {
        switch (poolType) {
            case PoolType::Res: return std::make_shared<ResPool<T>>();
            case PoolType::AsyncRes: return std::make_shared<AsyncResPool<T>>();
            case PoolType::Audio: return std::make_shared<AudioPool<T>>();
            case PoolType::AsyncAudio: return std::make_shared<AsyncAudioPool<T>>();
            default: return nullptr;
        }
    }

    std::shared_ptr<IPool> Find(std::string_view key) const;
    void Register(const std::string& key, std::shared_ptr<IPool> pool);

    int defaultMinSize_ = 1;
    int defaultMaxSize_ = 10;
    OrderedMap<std::string, Entry> pools_;
};

/// Shorthand for the manager.
namespace PoolMgr {

template <class T>
std::shared_ptr<ResPool<T>> GetPool(PoolType poolType, std::string_view key) {
    return PoolManager::Instance()->GetPool<T>(poolType, key);
}

template <class T>
std::shared_ptr<ResPool<T>> InitializePool(PoolType poolType, const std::string& key, int minSize,
                                           int maxSize, bool checkPoolSize = true) {
    return PoolManager::Instance()->InitializePool<T>(poolType, key, minSize, maxSize,
                                                      checkPoolSize);
}

inline void InitializeDefaultSize(int min, int max) {
    PoolManager::Instance()->InitializeDefaultSize(min, max);
}
inline void ClearPool(std::string_view key) {
    PoolManager::Instance()->ClearPool(key);
}
inline void ClearAllPool() {
    PoolManager::Instance()->ClearAllPool();
}

}  // namespace PoolMgr
}  // namespace Orvane::Pool
