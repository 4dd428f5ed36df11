/*
 * Makes sprites from picture files or ".sprite" files and checks that area and border fit. Both
 * ways of loading end in the same constructor, so its checks hold for files as well.
 */
#include "orvane/engine/render/sprite.h"

#include "orvane/base/errors.h"

namespace Orvane {
namespace {

struct SpriteData {
    std::shared_ptr<Texture> texture;
    std::optional<Rect> area;
    Vector4 border;
    float pixelsPerUnit = 1;
    ORVANE_DESCRIBE(SpriteData, (), (texture, area, border, pixelsPerUnit));
};

Rect WholeOf(const Texture* texture) {
    if (!texture) throw ArgumentError("a sprite needs a texture");
    return Rect::FromCorners({}, texture->size());
}

}  // namespace

// The texture is copied, not moved, since WholeOf reads it in the same argument list, in no fixed
// order.
Sprite::Sprite(std::shared_ptr<Texture> texture) : Sprite(texture, WholeOf(texture.get())) {}

Sprite::Sprite(std::shared_ptr<Texture> texture, Rect area, Vector4 border, float pixelsPerUnit)
    : texture_(std::move(texture)), area_(area), border_(border), pixelsPerUnit_(pixelsPerUnit) {
    const auto whole = WholeOf(texture_.get());
    // Written as a negated whole so that NaN, for which each comparison is false, is refused too.
    if (!(area.x >= 0 && area.y >= 0 && area.width > 0 && area.height > 0 &&
          area.max().x <= whole.width && area.max().y <= whole.height)) {
        throw ArgumentError("a sprite's area must lie inside its texture");
    }
    // Opposite sides are added up: in an area 10 wide, a left of 6 and a right of 5 make 11 and
    // are refused.
    if (!(glm::all(glm::greaterThanEqual(border, Vector4(0))) &&
          border.x + border.z <= area.width && border.y + border.w <= area.height)) {
        throw ArgumentError("a sprite's border must lie inside its area");
    }
    if (!(pixelsPerUnit > 0)) throw ArgumentError("a sprite's pixelsPerUnit must be above 0");
}

ORVANE_REGISTER(Sprite);

std::shared_ptr<Sprite> Sprite::Decode(const AssetFile& file) {
    if (!file.name.ends_with(".sprite")) return std::make_shared<Sprite>(Texture::Decode(file));
    SpriteData data;
    file.ReadInto(data);
    // The argument of value_or is evaluated even when there is an area, so a missing texture
    // raises its error here either way.
    return std::make_shared<Sprite>(data.texture, data.area.value_or(WholeOf(data.texture.get())),
                                    data.border, data.pixelsPerUnit);
}

std::shared_ptr<void> Sprite::DecodeAhead(std::string_view name, std::string bytes) {
    return name.ends_with(".sprite") ? nullptr : Texture::DecodeAhead(name, std::move(bytes));
}

Rect Sprite::uv() const {
    const Vector2 size = texture_->size();
    // In a texture of 256x128, an area at (64, 32) of 64x32 gives corners (0.25, 0.25) and (0.5,
    // 0.5).
    return Rect::FromCorners(area_.min() / size, area_.max() / size);
}

}  // namespace Orvane
