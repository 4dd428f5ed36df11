#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "orvane/base/reflection/reflect.h"

namespace Orvane::AssetsKit {

/// The bundle files that ship in the app: a built-in resource that the content build writes.
struct BuildinFileManifest {
    struct Element {
        std::string PackageName;
        std::string FileName;
        std::string FileCRC32;
        ORVANE_DESCRIBE(Element, (), (PackageName, FileName, FileCRC32));
    };

    std::vector<Element> BuildinFiles;
    ORVANE_DESCRIBE(BuildinFileManifest, (), (BuildinFiles));

    /// In the built-in content.
    static constexpr const char* path = "Resources/BuildinFileManifest";
};

/// The index of the BuildinFileManifest. Usable from any thread.
namespace StreamingAssetsHelper {

/// Builds the index, once; without a manifest it stays empty. Raises a DuplicateKeyError for a
/// file that one package lists twice.
void Init();

/// The checksum counts only while GameQueryServices::CompareFileCRC is set.
bool FileExists(std::string_view packageName, std::string_view fileName, std::string_view fileCRC);

}  // namespace StreamingAssetsHelper
}  // namespace Orvane::AssetsKit
