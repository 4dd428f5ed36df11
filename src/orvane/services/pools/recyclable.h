#pragma once

#include "orvane/content/assets/auto_release_component.h"
#include "orvane/services/pools/item_store.h"

namespace Orvane::AssetsKit {

/// What recycling does: destroy the object, or park it in its pool.
enum class RecycleMode { Destroy, Recycle };
ORVANE_DESCRIBE_ENUM(RecycleMode, Destroy, Recycle)

/// The part of RecyclableComponent that does not depend on the component's class.
class Recyclable : public AutoReleaseComponent, public IRecyclableComponent {
public:
    RecycleMode recycleMode() const { return recycleMode_; }
    void SetRecycleMode(RecycleMode mode) { recycleMode_ = mode; }
    virtual Pool::PoolType poolType() const { return Pool::PoolType::Res; }

    void MarkAssetName(const std::string& key) override {
        AutoReleaseComponent::MarkAssetName(key);
    }

protected:
    /// Resets the component before it is parked.
    virtual void OnRecycle() = 0;
    /// Cleans up when the object is destroyed.
    virtual void OnDispose() = 0;

    void OnDestroyed() override;
    void QueueForDestruction();

private:
    RecycleMode recycleMode_ = RecycleMode::Destroy;

    ORVANE_DESCRIBE(Recyclable, (Component), (recycleMode_));
};

}  // namespace Orvane::AssetsKit
