#include "orvane/base/text/format.h"

#include "support/shell.h"
#include "support/staged_sample.h"

namespace Orvane::Testing {
namespace {

using testing::HasSubstr;

class PackTest : public testing::Test {
protected:
    /// What it prints is in the files "out" and "error".
    bool Pack(const std::string& arguments, const std::string& phrase = "open sesame") {
        return Shell(folder, Format("ORVANE_PASSPHRASE='{0}' '{1}' {2} >out 2>error", phrase,
                                    InBuild("bin/orvane-pack"), arguments));
    }

    TempFolder folder;
};

TEST_F(PackTest, AProtectedFileComesBackOnlyUnderItsPassPhrase) {
    folder.Write("plain.json", R"({"word": "灯"})");
    ASSERT_TRUE(Pack("protect plain.json locked"));
    EXPECT_THAT(folder.Read("locked"), testing::Not(HasSubstr("word")));
    ASSERT_TRUE(Pack("unprotect locked back.json"));
    EXPECT_EQ(folder.Read("back.json"), folder.Read("plain.json"));

    EXPECT_FALSE(Pack("unprotect locked wrong.json", "another"));
    EXPECT_THAT(folder.Read("error"), HasSubstr("locked"));
    EXPECT_FALSE(Pack("protect plain.json locked", ""));
    EXPECT_FALSE(Pack("protect locked twice"));
    EXPECT_FALSE(Pack("protect plain.json plain.json/below"));
}

TEST_F(PackTest, AKeyIsPrivateAndNeverReplaced) {
    ASSERT_TRUE(Pack("keygen key"));
    const auto key = folder.Read("key");
    EXPECT_TRUE(Shell(folder, "test $(stat -c %a key) = 600"));
    EXPECT_FALSE(Pack("keygen key"));
    EXPECT_EQ(folder.Read("key"), key);
}

TEST_F(PackTest, TheSameInputGivesTheSameFilesAndBadInputIsNamed) {
    ASSERT_TRUE(Pack("keygen key"));
    folder.Write("settings.json", R"({"passPhrase": "p", "contentPublicKey": ")" +
                                      folder.Read("out").substr(0, 64) + "\"}");
    const auto build = [&](const std::string& to, const std::string& more = {}) {
        return Pack(Format(
            "build --settings settings.json --key key --published 1700000000 --built-in {0}/app "
            "--server {0}/server '{1}' {2}",
            to, InSource("sample/content"), more));
    };
    ASSERT_TRUE(build("one") && build("two")) << folder.Read("error");
    EXPECT_TRUE(Shell(folder, "diff -r one two"));

    ASSERT_TRUE(Pack("keygen stranger"));
    folder.Write("twins/AssetPackages/A/Same.txt", "");
    folder.Write("twins/AssetPackages/B/Same.txt", "");
    folder.Write("broken/AssetPackages/HotUpdate/Configs/prices.json", "{");
    folder.Write("misspelt/appConfig.json", R"({"apVersion": "v2"})");
    const std::pair<std::string, std::string> cases[] = {
        {"--key stranger", "signing key"}, {"twins", "Same.txt"},  {"broken", "prices.json"},
        {"misspelt", "apVersion"},         {"nowhere", "nowhere"},
    };
    for (const auto& [more, named] : cases) {
        EXPECT_FALSE(build("one", more)) << more;
        EXPECT_THAT(folder.Read("error"), HasSubstr(named));
    }
    EXPECT_TRUE(Shell(folder, "diff -r one two"));
}

}  // namespace
}  // namespace Orvane::Testing
