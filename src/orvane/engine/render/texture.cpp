#include "orvane/engine/render/texture.h"

#include "orvane/base/lifetime/immortal.h"

namespace Orvane {

ORVANE_REGISTER(Texture);

std::shared_ptr<Texture> Texture::Decode(const AssetFile& file) {
    return std::make_shared<Texture>(Picture::Decode(file.bytes));
}

const std::shared_ptr<Texture>& Texture::white() {
    struct White {
        std::shared_ptr<Texture> texture =
            std::make_shared<Texture>(Picture({1, 1}, Color::white()));
    };
    return Immortal<White>().texture;
}

void Texture::SetPicture(Picture picture) {
    size_ = picture.size();
    EditPicture() = std::move(picture);
}

Picture& Texture::EditPicture() {
    ++revision_;
    return picture_;
}

}  // namespace Orvane
