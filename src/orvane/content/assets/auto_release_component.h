#pragma once

#include <string>

#include "orvane/engine/scene/scene_object.h"

namespace Orvane::AssetsKit {

/// Holds one counted reference, by key.
class IAssetsRef {
public:
    virtual ~IAssetsRef() = default;

    /// Empty when it was not made by a load.
    virtual const std::string& assetName() const = 0;
    virtual void Release() = 0;
    virtual void MarkAssetName(const std::string& name) = 0;
};

/// What a template load calls on the component that it hands out, in this order.
class IRecyclableComponent {
public:
    virtual ~IRecyclableComponent() = default;

    virtual void MarkAssetName(const std::string& key) = 0;
    virtual void OnCreate() = 0;
};

/// Gives the reference of its key back when it is destroyed.
class AutoReleaseComponent : public Component, public IAssetsRef {
public:
    const std::string& assetName() const override { return assetName_; }
    void MarkAssetName(const std::string& name) override;
    /// Once for each marking, so that an early release does not later cost another holder.
    void Release() override;

protected:
    void OnDestroyed() override { Release(); }

private:
    std::string assetName_;
    bool isReleased_ = false;
};

}  // namespace Orvane::AssetsKit
