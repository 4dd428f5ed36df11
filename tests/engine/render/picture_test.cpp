// Runs under ThreadSanitizer.
#include "orvane/engine/render/picture.h"

#include <atomic>
#include <limits>

#include <gmock/gmock.h>

#include "orvane/engine/render/texture.h"
#include "orvane/engine/routines/workers.h"

#include "support/expect_error.h"

namespace Orvane {
namespace {

std::atomic<int> decodes = 0;

/// "WxH" is a picture of that size; anything else is broken.
Picture DecodeSize(std::string_view bytes) {
    ++decodes;
    int width = 0;
    int height = 0;
    if (std::sscanf(std::string(bytes).c_str(), "%dx%d", &width, &height) != 2) {
        throw FormatError("not a size");
    }
    return Picture({width, height});
}

TEST(Picture, DecodingAheadServesOneDecodeOfTheSameBytesWhileHeld) {
    Picture::SetDecoder(&DecodeSize);
    auto wide = Picture::DecodeAhead("4x1");
    const auto broken = Picture::DecodeAhead("wrong");
    Workers::Join();
    EXPECT_EQ(decodes, 2);

    EXPECT_EQ(Picture::Decode("2x2").size(), PixelSize(2, 2));
    EXPECT_EQ(Picture::Decode("4x1").size(), PixelSize(4, 1));
    EXPECT_ERROR(Picture::Decode("wrong"), FormatError, "not a size");
    EXPECT_EQ(decodes, 3);

    // Taken once: the same bytes again are decoded anew, as is all once it is let go.
    EXPECT_EQ(Picture::Decode("4x1").size(), PixelSize(4, 1));
    wide = Picture::DecodeAhead("3x3");
    Workers::Join();
    wide.reset();
    EXPECT_EQ(Picture::Decode("3x3").size(), PixelSize(3, 3));
    EXPECT_EQ(decodes, 6);
}

TEST(Texture, TakesTheEditedRowsThatLieWithinIt) {
    Texture texture(Picture({2, 8}));
    const auto first = texture.revision();
    // Up to the last row, however many are asked for.
    texture.EditRows(5, std::numeric_limits<int>::max());
    EXPECT_EQ(texture.RowsChangedAfter(first), std::pair(5, 3));

    const auto second = texture.revision();
    texture.EditRows(std::numeric_limits<int>::max(), 2);
    texture.EditRows(-3, 4);
    EXPECT_EQ(texture.RowsChangedAfter(second), std::pair(0, 1));
}

}  // namespace
}  // namespace Orvane
