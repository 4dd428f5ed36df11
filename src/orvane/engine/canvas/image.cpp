/*
 * Turns an image's sprite, type and fill into quads over its rectangle, leaving the shapes
 * themselves to the sprite functions.
 */
#include "orvane/engine/canvas/image.h"

#include "orvane/base/math/number_bounds.h"

namespace Orvane {

ORVANE_REGISTER(Image);
ORVANE_REGISTER(RawImage);

void Image::CheckFields() const {
    CheckNumber("fillAmount", fillAmount_, 0, 1);
}

void Image::SetFillAmount(float amount) {
    // std::clamp would let a NaN through, and since NaN differs even from itself, each later call
    // would look like a change.
    if (std::isnan(amount)) throw ArgumentError(Format("{0}'s fill cannot be NaN", name()));
    amount = std::clamp(amount, 0.0f, 1.0f);
    // The preferred size does not depend on the amount, so the quads alone go stale, not the
    // content.
    if (std::exchange(fillAmount_, amount) != amount) InvalidateQuads();
}

void Image::FitToSprite() {
    if (sprite_) rectTransform().SetSize(sprite_->nativeSize());
}

void Image::BuildQuads(Quads& quads) {
    const auto area = rectTransform().rect();
    const auto tint = PackedColor::From(color());
    switch (type_) {
        case ImageType::Simple: return AddSimpleSprite(quads, area, sprite_.get(), tint);
        case ImageType::Sliced: return AddSlicedSprite(quads, area, sprite_.get(), tint);
        case ImageType::Filled:
            return AddFilledSprite(quads, area, sprite_.get(), tint, fillMethod_, fillAmount_);
    }
}

std::shared_ptr<Texture> Image::mainTexture() const {
    return sprite_ ? sprite_->texture() : nullptr;
}

}  // namespace Orvane
