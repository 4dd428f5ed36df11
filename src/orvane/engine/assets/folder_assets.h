#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <set>

#include "orvane/engine/assets/asset.h"

namespace Orvane {

/// Assets from the loose files of a folder. A key is a path inside it, whose extension may be left
/// out where only one file has that name. An asset is shared for as long as anybody holds it.
class FolderAssets : public AssetSource {
public:
    explicit FolderAssets(std::filesystem::path folder) : folder_(std::move(folder)) {}

    using AssetSource::Load;
    std::shared_ptr<Asset> Load(const std::string& key, const TypeInfo& type) override;
    /// Begins those that are not loaded yet; their files are read here.
    Ahead LoadAhead(std::span<const AssetRequest> requests) override;

    bool Contains(const std::string& key) const { return FileOf(key).has_value(); }
    const std::filesystem::path& folder() const { return folder_; }

private:
    using Identity = std::pair<std::string, const TypeInfo*>;

    /// The key with its extension.
    std::optional<std::string> FileOf(const std::string& key) const;

    std::filesystem::path folder_;
    std::map<Identity, std::weak_ptr<Asset>> loaded_;
    std::set<Identity> loading_;
};

}  // namespace Orvane
