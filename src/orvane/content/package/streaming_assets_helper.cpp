/*
 * Answers whether a package's file is among those built into the app. The first query reads the
 * manifest into one process-wide index, keyed by package and then by file name, and later queries
 * only look things up.
 */
#include "orvane/content/package/streaming_assets_helper.h"

#include <mutex>

#include "orvane/base/json/json.h"
#include "orvane/base/lifetime/immortal.h"
#include "orvane/content/package/package_services.h"
#include "orvane/engine/assets/built_in.h"
#include "orvane/engine/host/application.h"

namespace Orvane::AssetsKit::StreamingAssetsHelper {
namespace {

struct PackageQuery {
    OrderedMap<std::string, BuildinFileManifest::Element> Elements;
};

struct Index {
    std::mutex mutex;
    bool isInit = false;
    OrderedMap<std::string, PackageQuery> packages;
};

}  // namespace

void Init() {
    auto& index = Immortal<Index>();
    std::scoped_lock lock(index.mutex);
    // Marked first, so without a manifest the content is not searched again on each query.
    if (std::exchange(index.isInit, true)) return;
    const auto text =
        BuiltIn::ReadIfExists(Application::host().builtInFolder + "/" + BuildinFileManifest::path);
    if (!text) return;
    for (const auto& element : Json::Read<BuildinFileManifest>(*text).BuildinFiles) {
        index.packages[element.PackageName].Elements.Add(element.FileName, element);
    }
}

bool FileExists(std::string_view packageName, std::string_view fileName, std::string_view fileCRC) {
    Init();
    // Needs no lock: Init has taken and released the mutex, and nothing changes the packages after
    // the filling.
    const auto* package = Immortal<Index>().packages.Find(packageName);
    const auto* element = package ? package->Elements.Find(fileName) : nullptr;
    // Checksums are compared as text, so "ab12" does not match "AB12".
    return element && (!GameQueryServices::CompareFileCRC || element->FileCRC32 == fileCRC);
}

}  // namespace Orvane::AssetsKit::StreamingAssetsHelper
