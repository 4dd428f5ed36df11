#include <gmock/gmock.h>

#include "orvane/engine/package/manifest.h"

#include "support/expect_error.h"

namespace Orvane {
namespace {

TEST(PackageFiles, ANameTooLongIsShownCutWhereACharacterBegins) {
    std::string name = "vv";
    for (int i = 0; i < 60; ++i) name += "版";
    // 100 bytes hold the two letters and 32 whole characters.
    EXPECT_ERROR(PackageFiles::VersionFile(name), FormatError,
                 "\"" + name.substr(0, 98) + "\" cannot name");
}

}  // namespace
}  // namespace Orvane
