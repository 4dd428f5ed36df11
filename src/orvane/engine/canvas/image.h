#pragma once

#include "orvane/engine/canvas/graphic.h"
#include "orvane/engine/canvas/sprite_quads.h"

namespace Orvane {

enum class ImageType {
    Simple,
    /// Stretched inside the sprite's border only.
    Sliced,
    /// Shown in part, by the fill method and amount.
    Filled,
};
ORVANE_DESCRIBE_ENUM(ImageType, Simple, Sliced, Filled)

/// Shows a sprite, tinted with its colour; without one, a plain rectangle.
class Image : public Graphic {
public:
    const std::shared_ptr<Sprite>& sprite() const { return sprite_; }
    void SetSprite(std::shared_ptr<Sprite> sprite) { Change(sprite_, std::move(sprite)); }

    ImageType type() const { return type_; }
    void SetType(ImageType type) { Change(type_, type); }
    FillMethod fillMethod() const { return fillMethod_; }
    void SetFillMethod(FillMethod method) { Change(fillMethod_, method); }
    float fillAmount() const { return fillAmount_; }
    /// Limited to 0 to 1; one that is not a number raises an ArgumentError.
    void SetFillAmount(float amount);
    void CheckFields() const override;

    /// Gives its rectangle the sprite's size. Does nothing without a sprite.
    void FitToSprite();

    float preferredWidth() const override { return sprite_ ? sprite_->nativeSize().x : 0; }
    float preferredHeight() const override { return sprite_ ? sprite_->nativeSize().y : 0; }

protected:
    void BuildQuads(Quads& quads) override;
    std::shared_ptr<Texture> mainTexture() const override;

private:
    std::shared_ptr<Sprite> sprite_;
    ImageType type_ = ImageType::Simple;
    FillMethod fillMethod_ = FillMethod::FromLeft;
    float fillAmount_ = 1;

    ORVANE_DESCRIBE(Image, (Graphic), (sprite_, type_, fillMethod_, fillAmount_));
};

/// Shows a whole texture, such as the one that a camera draws into.
class RawImage : public Graphic {
public:
    const std::shared_ptr<Texture>& texture() const { return texture_; }
    void SetTexture(std::shared_ptr<Texture> texture) { Change(texture_, std::move(texture)); }

protected:
    std::shared_ptr<Texture> mainTexture() const override { return texture_; }

private:
    std::shared_ptr<Texture> texture_;

    ORVANE_DESCRIBE(RawImage, (Graphic), (texture_));
};

}  // namespace Orvane
