#pragma once

#include "orvane/engine/assets/folder_assets.h"

/// The built-in resources: the assets in the app's "resources" folder, which need no package.
/// Main thread only.
namespace Orvane::AppResources {

FolderAssets& source();

/// Null when there is no such file; a broken one raises a FormatError.
template <class T>
std::shared_ptr<T> Find(const std::string& name) {
    return source().Contains(name) ? source().Load<T>(name) : nullptr;
}

}  // namespace Orvane::AppResources
