/*
 * Keeps a picture together with a revision number for each row, so that a reader who remembers the
 * last revision it saw can ask RowsChangedAfter for just the rows to fetch again.
 */
#include "orvane/engine/render/texture.h"

#include <cstdint>

#include "orvane/base/lifetime/immortal.h"

namespace Orvane {

ORVANE_REGISTER(Texture);

std::shared_ptr<Texture> Texture::Decode(const AssetFile& file) {
    return std::make_shared<Texture>(Picture::Decode(file.bytes));
}

std::shared_ptr<void> Texture::DecodeAhead(std::string_view /*name*/, std::string bytes) {
    return Picture::DecodeAhead(std::move(bytes));
}

const std::shared_ptr<Texture>& Texture::white() {
    struct White {
        std::shared_ptr<Texture> texture =
            std::make_shared<Texture>(Picture({1, 1}, Color::white()));
    };
    return Immortal<White>().texture;
}

void Texture::SetPicture(Picture picture) {
    // Read before the move empties the picture.
    size_ = picture.size();
    picture_ = std::move(picture);
    rowRevisions_.assign(size_.y, ++revision_);
}

Picture& Texture::EditRows(int first, int count) {
    ++revision_;
    // On the first edit this adds rows at revision 0, which count as unchanged.
    rowRevisions_.resize(size_.y);
    // Summed wide, since a count to "all the rest" may be the largest int.
    const auto end = std::min(std::int64_t{first} + count, std::int64_t{size_.y});
    for (int y = std::max(first, 0); y < end; ++y) {
        rowRevisions_[y] = revision_;
    }
    return picture_;
}

// Trims unchanged rows from both ends only. With row revisions 0, 3, 0, 2, asking after 1 gives
// {1, 3}, the unchanged row 2 included.
std::pair<int, int> Texture::RowsChangedAfter(std::uint64_t revision) const {
    int first = 0;
    int end = static_cast<int>(rowRevisions_.size());
    while (first < end && rowRevisions_[first] <= revision) ++first;
    while (first < end && rowRevisions_[end - 1] <= revision) --end;
    return {first, end - first};
}

}  // namespace Orvane
