/*
 * Finds, decodes and shares the files of one folder. Load and LoadAhead both turn a key into its
 * full file name with FileOf, so "icon" and "icon.png" lead to the same asset.
 */
#include "orvane/engine/assets/folder_assets.h"

#include "orvane/base/io/files.h"

namespace Orvane {

std::shared_ptr<Asset> FolderAssets::Load(const std::string& key, const TypeInfo& type) {
    const auto file = FileOf(key);
    if (!file) throw MissingKeyError(Format("there is no {0} in {1}", key, folder_.string()));
    const Identity identity(*file, &type);
    // Only weak pointers are kept, so an asset that nobody holds is decoded again. So is one that
    // was destroyed but is still held.
    if (auto asset = loaded_[identity].lock(); asset && !asset->isDestroyed()) return asset;

    // Decoding may call Load again for the assets a file names. If that leads back to a file still
    // being decoded, the insert fails here instead of recursing without end.
    if (!loading_.insert(identity).second) throw FormatError(*file + " refers to itself");
    try {
        // The bytes are a temporary that lasts only for this call, so a decoder must copy what it
        // keeps.
        auto asset = Asset::DecodeAs(type, {*file, Files::Read(folder_ / *file), *this});
        loading_.erase(identity);
        loaded_[identity] = asset;
        return asset;
    } catch (...) {
        // Without this, the next attempt would be taken for a reference to itself.
        loading_.erase(identity);
        throw;
    }
}

AssetSource::Ahead FolderAssets::LoadAhead(std::span<const AssetRequest> requests) {
    Ahead ahead;
    std::set<Identity> begun;
    for (const auto& [key, type] : requests) {
        try {
            const auto file = FileOf(key);
            if (!file || !begun.emplace(*file, type).second) continue;
            if (auto asset = loaded_[{*file, type}].lock(); asset && !asset->isDestroyed())
                continue;
            const auto read = [&] { return Files::Read(folder_ / *file); };
            if (auto work = Asset::DecodeAheadAs(*type, *file, read)) {
                ahead.push_back(std::move(work));
            }
        } catch (const Error&) {
            // The load itself raises it, and names the place that asked.
        }
    }
    return ahead;
}

std::optional<std::string> FolderAssets::FileOf(const std::string& key) const {
    if (!Files::StaysInside(key)) return std::nullopt;
    const auto path = folder_ / key;
    std::error_code missing;
    if (is_regular_file(path, missing)) return key;

    std::optional<std::string> file;
    for (const auto& entry : std::filesystem::directory_iterator(path.parent_path(), missing)) {
        // The stem lacks only the last extension, so "icon.v2" finds "icon.v2.png".
        if (entry.path().stem() != path.filename() || !entry.is_regular_file(missing)) continue;
        if (file)
            throw ArgumentError(Format("several files are named {0}: give the extension", key));
        file = key + entry.path().extension().string();
    }
    return file;
}

}  // namespace Orvane
