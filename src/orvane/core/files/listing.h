#pragma once

#include <string>
#include <string_view>
#include <vector>

/// Full paths in sorted order, which is the same on every device. A folder that cannot be listed
/// raises an IoError.
namespace Orvane::Core::Listing {

enum class Depth { Direct, All };

/// In the name pattern "*" stands for any text and "?" for any character; "*.*" matches every name.
std::vector<std::string> FilesIn(const std::string& folder, std::string_view pattern = "*",
                                 Depth depth = Depth::Direct);
std::vector<std::string> FoldersIn(const std::string& folder, Depth depth = Depth::Direct);

}  // namespace Orvane::Core::Listing
