/*
 * Packs named pictures into one sheet and reads the result back. Pack places the pictures with
 * Arrange, copies them in with Paste, and gzips one line of JSON, the Layout, followed by the raw
 * pixels. Decode reverses this into a single texture, which the sprites from GetSprite share. Both
 * put the layout through Fits before they allocate a sheet.
 */
#include "orvane/engine/render/sprite_atlas.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "orvane/base/compression/gzip.h"
#include "orvane/base/json/json.h"

namespace Orvane {
namespace {

/// Around each picture, filled with its edge, so that filtering never mixes in a neighbour.
constexpr int margin = 1;

struct Layout {
    int width = 0;
    int height = 0;
    std::map<std::string, Rect> areas;
    ORVANE_DESCRIBE(Layout, (), (width, height, areas));
};

/// In rows, the tallest first, on a sheet that is about square.
Layout Arrange(const std::map<std::string, Picture>& pictures) {
    std::vector<std::pair<std::string, PixelSize>> cells;
    Layout layout;
    double area = 0;
    for (const auto& [name, picture] : pictures) {
        const auto cell = cells.emplace_back(name, picture.size() + 2 * margin).second;
        layout.width = std::max(layout.width, cell.x);
        area += 1.0 * cell.x * cell.y;
    }
    // At least as wide as the widest cell, so that each fits in an empty row. Two pictures of 10
    // by 10 give cells of 12 by 12, an area of 288 and a width of 17; the second cell then starts
    // a new row, and the sheet is 24 high.
    layout.width = std::max(layout.width, static_cast<int>(std::ceil(std::sqrt(area))));
    // The name breaks ties in height.
    std::ranges::sort(cells, {},
                      [](const auto& cell) { return std::pair(-cell.second.y, cell.first); });

    PixelSize next(0);
    for (const auto& [name, cell] : cells) {
        // The first cell of a row is its tallest, so layout.height is already where the next row
        // starts.
        if (next.x + cell.x > layout.width) next = {0, layout.height};
        layout.areas[name] = Rect::FromCorners(next + margin, next + cell - margin);
        layout.height = std::max(layout.height, next.y + cell.y);
        next.x += cell.x;
    }
    return layout;
}

void Paste(Picture& sheet, const Picture& picture, PixelSize corner) {
    for (int y = -margin; y < picture.size().y + margin; ++y) {
        for (int x = -margin; x < picture.size().x + margin; ++x) {
            // A place in the margin takes the nearest edge pixel: in a picture 10 wide, x = -1
            // reads column 0 and x = 10 reads column 9.
            const auto from = glm::clamp(PixelSize(x, y), PixelSize(0), picture.size() - 1);
            sheet.at(corner.x + x, corner.y + y) = picture.at(from.x, from.y);
        }
    }
}

bool Fits(const Layout& layout) {
    return std::min(layout.width, layout.height) > 0 &&
           std::max(layout.width, layout.height) <= SpriteAtlas::maxSide;
}

}  // namespace

ORVANE_REGISTER(SpriteAtlas);

std::string SpriteAtlas::Pack(const std::map<std::string, Picture>& pictures) {
    const auto layout = Arrange(pictures);
    if (!Fits(layout)) throw ArgumentError(Format("an atlas is 1 to {0} pixels a side", maxSide));
    Picture sheet({layout.width, layout.height});
    for (const auto& [name, picture] : pictures) Paste(sheet, picture, layout.areas.at(name).min());

    auto bytes = Json::Write(layout) + '\n';
    bytes.append(reinterpret_cast<const char*>(sheet.pixels().data()), sheet.pixels().size_bytes());
    return Gzip::Compress(bytes);
}

std::shared_ptr<SpriteAtlas> SpriteAtlas::Decode(const AssetFile& file) {
    const auto bytes = Gzip::Decompress(file.bytes);
    // Without a newline the header is all the bytes, and the size check below then throws.
    const auto header = std::string_view(bytes).substr(0, bytes.find('\n'));
    auto layout = Json::Read<Layout>(header);
    if (!Fits(layout)) throw FormatError("the atlas has an impossible size");
    Picture sheet({layout.width, layout.height});
    const auto size = sheet.pixels().size_bytes();
    if (bytes.size() != header.size() + 1 + size) throw FormatError("the atlas lacks pixels");
    std::memcpy(sheet.pixels().data(), &bytes[header.size() + 1], size);

    auto atlas = std::make_shared<SpriteAtlas>();
    atlas->texture_ = std::make_shared<Texture>(std::move(sheet));
    atlas->areas_ = std::move(layout.areas);
    return atlas;
}

std::shared_ptr<Sprite> SpriteAtlas::GetSprite(const std::string& spriteName) const {
    const auto area = areas_.find(spriteName);
    if (area == areas_.end()) return nullptr;
    auto sprite = std::make_shared<Sprite>(texture_, area->second);
    sprite->SetName(spriteName);
    return sprite;
}

}  // namespace Orvane
