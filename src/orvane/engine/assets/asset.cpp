/*
 * Keeps the table from asset classes to their decoders and runs them. AddDecoder fills it as
 * classes are registered; DecodeAs and DecodeAheadAs look classes up by the address of their
 * TypeInfo. A decoder that calls ReadInto may load further assets through the file's source, so
 * decoding can nest.
 */
#include "orvane/engine/assets/asset.h"

#include <filesystem>
#include <unordered_map>

#include "orvane/base/json/json.h"
#include "orvane/base/lifetime/immortal.h"

namespace Orvane {
namespace {

// A template because Asset's Decoder is private and cannot be named here.
template <class Decoder>
struct Decoders : std::unordered_map<const TypeInfo*, Decoder> {};

}  // namespace

void AssetFile::ReadInto(const TypeInfo& type, void* object) const {
    const auto resolve = [this](const std::string& key, const Shape::Pointer& wanted) {
        return Value(source.Load(key, wanted.target())).object();
    };
    ReadData(Json::Parse(bytes), type, object,
             {.mode = DataMode::Graph, .isStrict = true, .resolve = resolve, .isContent = true});
}

std::shared_ptr<Asset> Asset::DecodeAs(const TypeInfo& type, const AssetFile& file) {
    try {
        const auto& decoders = Immortal<Decoders<Decoder>>();
        const auto decoder = decoders.find(&type);
        if (decoder == decoders.end()) throw FormatError(type.fullName + " is no kind of asset");
        auto asset = decoder->second.decode(file);
        // A name that the decoder has set is kept; otherwise "ui/icon.png" gives "icon".
        if (asset->name_.empty()) asset->name_ = std::filesystem::path(file.name).stem();
        return asset;
    } catch (const Error& error) {
        // An asset that fails inside another collects both names on the way out, as in
        // "outer.anim: inner.png: reason".
        throw FormatError(Format("{0}: {1}", file.name, error.what()));
    }
}

std::shared_ptr<void> Asset::DecodeAheadAs(const TypeInfo& type, std::string_view name,
                                           const std::function<std::string()>& read) {
    const auto& decoders = Immortal<Decoders<Decoder>>();
    const auto decoder = decoders.find(&type);
    if (decoder == decoders.end() || !decoder->second.ahead) return nullptr;
    return decoder->second.ahead(name, read());
}

void Asset::AddDecoder(const TypeInfo& type, Decoder decoder) {
    Immortal<Decoders<Decoder>>()[&type] = decoder;
}

void Asset::TearDown() {
    // Set first, so that whatever OnDestroyed runs already sees the asset as destroyed.
    isDestroyed_ = true;
    OnDestroyed();
    Expire();
}

ORVANE_REGISTER(TextAsset);

std::shared_ptr<TextAsset> TextAsset::Decode(const AssetFile& file) {
    return std::make_shared<TextAsset>(std::string(file.bytes));
}

std::string_view TextAsset::text() const {
    // The view points into the asset's own bytes and is valid only while the asset lives.
    return std::string_view(bytes_).substr(bytes_.starts_with("\xEF\xBB\xBF") ? 3 : 0);
}

}  // namespace Orvane
