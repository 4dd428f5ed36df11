#pragma once

#include "orvane/base/math/rect.h"
#include "orvane/engine/render/texture.h"

namespace Orvane {

/// An area of a texture. As an asset it is a picture file, or a ".sprite" file that names one
/// (docs/formats/drawing.md).
class Sprite : public Asset {
public:
    /// The whole texture.
    explicit Sprite(std::shared_ptr<Texture> texture);
    /// Raises an ArgumentError unless the area lies in the texture and the border in the area.
    Sprite(std::shared_ptr<Texture> texture, Rect area, Vector4 border = {},
           float pixelsPerUnit = 1);
    static std::shared_ptr<Sprite> Decode(const AssetFile& file);
    /// Only a picture file: a ".sprite" file's texture is known once it is read.
    static std::shared_ptr<void> DecodeAhead(std::string_view name, std::string bytes);

    const std::shared_ptr<Texture>& texture() const { return texture_; }
    /// In pixels of the texture, from its bottom left corner.
    Rect area() const { return area_; }
    /// The pixels that a sliced image does not stretch: left, bottom, right, top.
    Vector4 border() const { return border_; }
    /// 2 for a picture drawn at twice the size it is shown at.
    float pixelsPerUnit() const { return pixelsPerUnit_; }

    /// In canvas units.
    Vector2 nativeSize() const { return area_.size() / pixelsPerUnit_; }
    Rect uv() const;

private:
    std::shared_ptr<Texture> texture_;
    Rect area_;
    Vector4 border_;
    float pixelsPerUnit_;
};

}  // namespace Orvane
