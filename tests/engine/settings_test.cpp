/*
 * Loads settings from JSON files in a temporary folder, and checks that given values replace the
 * defaults and that a file that is not JSON is named without being quoted.
 */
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
    // Names are matched by case: this one differs from passPhrase only in its small second p.
    EXPECT_ERROR(Settings::Load(folder.Write("bad.json", R"({"passphrase": "x"})")), FormatError,
                 "bad.json");
}

TEST(Settings, ADamagedFileIsNamedButNoneOfItsTextShown) {
    const Testing::TempFolder folder;
    // Cut off inside a string, a bare line break inside a string, and an escape that JSON does not
    // have.
    for (const auto* text : {R"({"savePassword": "hunter2)", "{\"savePassword\": \"hunter2\n\"}",
                             R"({"passPhrase": "hunter2\x"})"}) {
        try {
            Settings::Load(folder.Write("broken.json", text));
            ADD_FAILURE() << text;
        } catch (const FormatError& error) {
            EXPECT_THAT(error.what(), testing::HasSubstr("broken.json: Not JSON")) << text;
            EXPECT_THAT(error.what(), testing::Not(testing::HasSubstr("hunter"))) << error.what();
        }
    }
}

}  // namespace
}  // namespace Orvane
