/*
 * Keeps one FolderAssets for the app's resources, made on first use.
 */
#include "orvane/engine/assets/app_resources.h"

#include "orvane/base/lifetime/immortal.h"
#include "orvane/engine/host/application.h"

namespace Orvane::AppResources {

FolderAssets& source() {
    auto& assets = Immortal<std::optional<FolderAssets>>();
    const auto folder = std::filesystem::path(Application::host().appFolder) / "resources";
    // When the host's app folder changes, the source is rebuilt and its record of loaded assets
    // goes with it.
    if (!assets || assets->folder() != folder) assets.emplace(folder);
    return *assets;
}

}  // namespace Orvane::AppResources
