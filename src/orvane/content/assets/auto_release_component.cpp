/*
 * Gives a component's asset reference back to AssetsManager at most once for each time it is
 * marked with a name.
 */
#include "orvane/content/assets/auto_release_component.h"

#include "orvane/content/assets/assets_manager.h"

namespace Orvane::AssetsKit {

ORVANE_REGISTER(AutoReleaseComponent);

void AutoReleaseComponent::MarkAssetName(const std::string& name) {
    assetName_ = name;
    isReleased_ = false;
}

void AutoReleaseComponent::Release() {
    // The flag is set before the call, so a repeated Release cannot take a handle that another
    // holder counts on.
    if (!assetName_.empty() && !std::exchange(isReleased_, true))
        AssetsManager::Instance().Release(*this);
}

}  // namespace Orvane::AssetsKit
