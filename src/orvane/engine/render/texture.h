#pragma once

#include <memory>

#include "orvane/engine/assets/asset.h"
#include "orvane/engine/render/picture.h"

namespace Orvane {

/// A picture that can be drawn, sampled with bilinear filtering. As an asset it is a PNG, JPEG or
/// SVG file.
class Texture : public Asset {
public:
    explicit Texture(Picture picture) : size_(picture.size()), picture_(std::move(picture)) {}
    static std::shared_ptr<Texture> Decode(const AssetFile& file);
    static std::shared_ptr<void> DecodeAhead(std::string_view name, std::string bytes);

    /// One white pixel: what is drawn where no texture is given.
    static const std::shared_ptr<Texture>& white();

    PixelSize size() const { return size_; }

    /// Empty for a render texture, whose pixels only the renderer has.
    const Picture& picture() const { return picture_; }
    void SetPicture(Picture picture);
    /// For changing those rows in place; they reach the renderer when the texture is next drawn.
    /// Those beyond the picture are left out.
    Picture& EditRows(int first, int count);

    std::uint64_t revision() const { return revision_; }
    /// The first row, and the number of rows, that span all changes made after `revision`.
    std::pair<int, int> RowsChangedAfter(std::uint64_t revision) const;

protected:
    explicit Texture(PixelSize size) : size_(size) {}

private:
    PixelSize size_;
    Picture picture_;
    std::uint64_t revision_ = 1;
    /// Empty until the first change.
    std::vector<std::uint64_t> rowRevisions_;
};

}  // namespace Orvane
