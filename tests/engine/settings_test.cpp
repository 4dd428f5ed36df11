#include "orvane/engine/host/settings.h"

#include "support/expect_error.h"
#include "support/temp_folder.h"

namespace Orvane {
namespace {

TEST(Settings, KeepTheirDefaultsAndRefuseAMisspeltName) {
    const Testing::TempFolder folder;
    const auto settings = Settings::Load(folder.Write("good.json", R"({"bundleKey": 200})"));
    EXPECT_EQ(settings.bundleKey, 200);
    EXPECT_EQ(settings.savePassword, Settings().savePassword);
    EXPECT_ERROR(Settings::Load(folder.Write("bad.json", R"({"passphrase": "x"})")), FormatError,
                 "bad.json");
}

}  // namespace
}  // namespace Orvane
