#pragma once

#include <map>
#include <string>

#include "orvane/engine/render/sprite.h"

namespace Orvane {

/// Named pictures on one texture, so that they are drawn together. As an asset it is what Pack
/// makes (docs/formats/drawing.md).
class SpriteAtlas : public Asset {
public:
    static constexpr int maxSide = 4096;

    /// The bytes of an atlas file. Raises an ArgumentError when the pictures do not fit.
    static std::string Pack(const std::map<std::string, Picture>& pictures);
    static std::shared_ptr<SpriteAtlas> Decode(const AssetFile& file);

    /// A new sprite each time; null for an unknown name.
    std::shared_ptr<Sprite> GetSprite(const std::string& spriteName) const;

private:
    std::shared_ptr<Texture> texture_;
    std::map<std::string, Rect> areas_;
};

}  // namespace Orvane
