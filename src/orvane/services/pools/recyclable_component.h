#pragma once

#include "orvane/services/pools/pool_manager.h"

namespace Orvane::AssetsKit {

template <class T>
class IRecyclable {
public:
    virtual ~IRecyclable() = default;

    virtual void Recycle() = 0;
};

/// The component at the root of a template's copy, which holds the copy's asset reference until it
/// is destroyed. T derives from it, and supplies OnCreate (once, after the load), OnRecycle and
/// OnDispose.
template <class T>
class RecyclableComponent : public Recyclable, public IRecyclable<T> {
public:
    virtual T& entity() { return static_cast<T&>(*this); }

    /// Parks the object in its pool, or queues it for destruction: by its recycle mode, and also
    /// when there is no pool for it.
    void Recycle() override {
        if (isDestroyed()) return;
        if (recycleMode() == RecycleMode::Recycle) {
            OnRecycle();
            const auto manager = Pool::PoolManager::Instance();
            if (const auto pool =
                    manager ? manager->template GetPool<T>(poolType(), assetName()) : nullptr) {
                return pool->Release(entity());
            }
        }
        QueueForDestruction();
    }
};

/// For a template that has no class of its own, such as a manager's.
class DynamicLoadObject : public RecyclableComponent<DynamicLoadObject> {
public:
    void OnCreate() override {}

protected:
    void OnRecycle() override {}
    void OnDispose() override {}
};

}  // namespace Orvane::AssetsKit
