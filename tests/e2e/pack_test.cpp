#include <fcntl.h>
#include <sys/file.h>

#include "orvane/base/crypto/encoding.h"
#include "orvane/base/crypto/public_key.h"
#include "orvane/base/io/descriptor.h"
#include "orvane/base/text/format.h"
#include "orvane/base/text/strings.h"
#include "orvane/engine/render/sprite_atlas.h"
#include "orvane/platform/pictures/picture_files.h"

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

    /// A key, and settings that trust it.
    void MakeKey() {
        ASSERT_TRUE(Pack("keygen key"));
        folder.Write("settings.json", R"({"passPhrase": "p", "contentPublicKey": ")" +
                                          folder.Read("out").substr(0, 64) + "\"}");
    }

    /// The sample's content, with the content folders in `more` laid over it, into `to`.
    bool Build(const std::string& to, const std::string& more = {}) {
        return Pack(Format(
            "build --settings settings.json --key key --published 1700000000 --built-in {0}/app "
            "--server {0}/server '{1}' {2}",
            to, InSource("sample/content"), more));
    }

    /// What a failed run must print: one line that names the cause.
    void ExpectOneLineNaming(const std::string& named) {
        const auto error = folder.Read("error");
        EXPECT_THAT(error, HasSubstr(named));
        EXPECT_EQ(std::ranges::count(error, '\n'), 1) << error;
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
    MakeKey();
    const auto build = [&](const std::string& to, const std::string& more = {}) {
        return Build(to, more);
    };
    ASSERT_TRUE(build("one") && build("two")) << folder.Read("error");
    EXPECT_TRUE(Shell(folder, "diff -r one two"));

    ASSERT_TRUE(Pack("keygen stranger"));
    folder.Write("twins/AssetPackages/A/Same.txt", "");
    folder.Write("twins/AssetPackages/B/Same.txt", "");
    folder.Write("broken/AssetPackages/HotUpdate/Configs/prices.json", "{");
    folder.Write("misspelt/appConfig.json", R"({"apVersion": "v2"})");
    // Versions that players could not compare, so that an app of that release would never start,
    // or none would be sent to the store.
    folder.Write("unnumbered/appConfig.json", R"({"appVersion": "v1.0-beta"})");
    const std::pair<std::string, std::string> cases[] = {
        {"--key stranger", "signing key"},
        {"twins", "Same.txt"},
        {"broken", "prices.json"},
        {"misspelt", "apVersion"},
        {"nowhere", "nowhere"},
        {"unnumbered", "v1.0-beta"},
        {"--latest-app-version V2.0.0", "V2.0.0"},
    };
    for (const auto& [more, named] : cases) {
        EXPECT_FALSE(build("one", more)) << more;
        EXPECT_THAT(folder.Read("error"), HasSubstr(named));
    }
    EXPECT_TRUE(Shell(folder, "diff -r one two"));

    // An atlas is packed as its bundle is written, after others.
    folder.Write("wide/AssetPackages/HotUpdate/UI/Icons.atlas/Bar.png",
                 PictureFiles::EncodePng(Picture({SpriteAtlas::maxSide + 1, 1})));
    EXPECT_FALSE(build("one", "wide"));
    EXPECT_THAT(folder.Read("error"), HasSubstr("Icons.atlas: an atlas is"));
    EXPECT_TRUE(Shell(folder, "diff -r one/app two/app"));
}

TEST_F(PackTest, OfSeveralKeygensAtOnceOneMakesTheKeyThatItPrints) {
    // They start together, once the file "go" is there.
    ASSERT_TRUE(Shell(folder, Format("for i in 1 2 3 4 5 6 7 8; do (until test -e go; do :; done; "
                                     "exec '{0}' keygen key >out$i 2>error$i) & done; touch go; "
                                     "wait",
                                     InBuild("bin/orvane-pack"))));
    std::vector<std::string> printed;
    for (int i = 1; i <= 8; ++i) {
        if (const auto out = folder.Read(Format("out{0}", i)); !out.empty())
            printed.push_back(out);
        else
            EXPECT_THAT(folder.Read(Format("error{0}", i)), HasSubstr("exists"));
    }
    ASSERT_EQ(printed.size(), 1);
    const auto key = Hex::Decode(Strings::Trim(folder.Read("key")));
    EXPECT_EQ(Hex::Encode(Ed25519::PublicKeyOf(key)) + "\n", printed[0]);
    EXPECT_TRUE(Shell(folder, "test $(ls -A | grep -c draft) = 0"));
}

TEST_F(PackTest, WhatATreeMustNotPublishOrCannotHoldIsRefusedByName) {
    MakeKey();
    folder.Write("outside/secret.txt", "the studio's");
    folder.Write("inside/AssetPackages/HotUpdate/Real/Fine.txt", "fine");
    ASSERT_TRUE(
        Shell(folder, "ln -s ../Real/Fine.txt inside/AssetPackages/HotUpdate/Real/Alias.txt"));
    ASSERT_TRUE(Build("one", "inside") && Build("two", "inside")) << folder.Read("error");

    struct Tree {
        std::string folder;
        /// Run in the folder's AssetPackages/HotUpdate/Assets.
        std::string make;
        std::string named;
    };
    const Tree trees[] = {
        {"file", "ln -s ../../../../outside/secret.txt Secret.txt", "Secret.txt"},
        {"folder", "ln -s ../../../../outside Far", "Far"},
        {"linked", "ln -s ../../../../key Key.txt", "Key.txt"},
        {"copy", "cp ../../../../key Notes.txt", "Notes.txt"},
        {"shout", "tr a-f A-F <../../../../key >Shout.txt", "Shout.txt"},
        {"noted",
         "mkdir ../Configs && printf '{\"note\": \"%s\"}' $(cat ../../../../key) "
         ">../Configs/Notes.json",
         "Notes.json"},
        {"pipe", "mkfifo Pipe.txt", "Pipe.txt"},
        {"dangling", "ln -s Gone.txt Dangling.txt", "Dangling.txt"},
        {"loop", "ln -s .. Up", "Assets/Up leads into a folder that holds it"},
        {"latin1", "printf x >$(printf 'caf\\351.txt')", "caf\uFFFD.txt"},
        {"config", "ln -s $OLDPWD/outside/secret.txt ../../../appConfig.json", "appConfig.json"},
    };
    for (const auto& tree : trees) {
        const auto assets = tree.folder + "/AssetPackages/HotUpdate/Assets";
        ASSERT_TRUE(Shell(folder, Format("mkdir -p {0} && cd {0} && {1}", assets, tree.make)))
            << tree.make;
        EXPECT_FALSE(Build("one", tree.folder)) << tree.folder;
        ExpectOneLineNaming(tree.named);
    }
    // The key as the build reads it may be written in capitals, and its copy not.
    ASSERT_TRUE(Shell(folder, "tr a-f A-F <key >KEY"));
    EXPECT_FALSE(
        Pack(Format("build --settings settings.json --key KEY --built-in one/app --server "
                    "one/server '{0}' copy",
                    InSource("sample/content"))));
    ExpectOneLineNaming("Notes.txt");
    EXPECT_TRUE(Shell(folder, "diff -r one two && ! grep -r \"studio's\" one"));
}

TEST_F(PackTest, TheAppsBuiltInFolderNeverTakesThePlaceOfWhatTheBuildReads) {
    MakeKey();
    folder.Write("game/AssetPackages/HotUpdate/Assets/Motto.txt", "mine");
    folder.Write("game/BuiltIn/AOTDlls/AOTDLL.txt", "Game");
    ASSERT_TRUE(Shell(folder, "mkdir app && mv settings.json app"));
    const TempFolder before;
    ASSERT_TRUE(Shell(folder, Format("cp -r game key app '{0}'", before.path())));
    const std::pair<std::string, std::string> builds[] = {
        {"--built-in . --server server", "settings.json"},
        {"--built-in app --server server", "settings.json"},
        {"--built-in game --server server", "game"},
        {"--built-in game/BuiltIn --server server", "game"},
        {"--built-in out --server out/server", "server"},
        {"--built-in app/.. --server server", "app/settings.json"},
    };
    for (const auto& [outputs, named] : builds) {
        EXPECT_FALSE(Pack(Format("build --settings app/settings.json --key key {0} '{1}' game",
                                 outputs, InSource("sample/content"))))
            << outputs;
        ExpectOneLineNaming(named);
        EXPECT_TRUE(Shell(folder, Format("diff -r {0}/game game && diff {0}/key key && diff -r "
                                         "{0}/app app",
                                         before.path())))
            << outputs;
    }
}

TEST_F(PackTest, ARebuildHoldsExactlyTheNewTreeAndAFailedOneLeavesTheLastGoodApp) {
    MakeKey();
    folder.Write("game/BuiltIn/Old.bytes", "old");
    folder.Write("game/BuiltIn/AOTDlls/Readme.txt", "old");
    ASSERT_TRUE(Build("built", "game")) << folder.Read("error");
    ASSERT_TRUE(Shell(folder, "cp -r built last"));
    const auto expectTheLastGoodApp = [&] {
        EXPECT_TRUE(Shell(folder, "diff -r last/app built/app"));
        EXPECT_EQ(folder.Read("built/server/CDN/PC/v1.0.0/LanternVale.version"),
                  folder.Read("last/server/CDN/PC/v1.0.0/LanternVale.version"));
        EXPECT_TRUE(Shell(folder, "test $(ls -A built | wc -l) = 2"));
    };

    // The failure comes late, from an update notice, after all else has been read.
    ASSERT_TRUE(Shell(folder, "rm -r game/BuiltIn && mkdir -p game/BuiltIn/AOTDlls"));
    folder.Write("game/BuiltIn/AOTDlls/AOTDLL.txt", "Other");
    folder.Write("game/appConfig.json", R"({"chanel": "Tap"})");
    folder.Write("game/AssetPackages/HotUpdate/Assets/New.txt", "new");
    folder.Write("game/UpdateNotice/v9.0.0.json", "{");
    EXPECT_FALSE(Build("built", "game"));
    ExpectOneLineNaming("v9.0.0.json");
    expectTheLastGoodApp();

    // Or at the last, once the new app is ready: a notice cannot take the place of a folder.
    folder.Write("game/UpdateNotice/v9.0.0.json", R"({"en": "Newer"})");
    ASSERT_TRUE(Shell(folder, "mkdir -p built/server/CDN/PC/Version/UpdateNotice/v9.0.0.json/x"));
    EXPECT_FALSE(Build("built", "game"));
    ExpectOneLineNaming("v9.0.0.json");
    expectTheLastGoodApp();
    ASSERT_TRUE(Shell(folder, "rm -r built/server/CDN/PC/Version/UpdateNotice/v9.0.0.json"));

    // Where content folders overlap, the later one wins, also a folder over a file.
    folder.Write("over/BuiltIn/AOTDlls/AOTDLL.txt/Inside.txt", "deeper");
    ASSERT_TRUE(Build("deeper", "game over")) << folder.Read("error");
    EXPECT_EQ(folder.Read("deeper/app/AOTDlls/AOTDLL.txt/Inside.txt"), "deeper");
    ASSERT_TRUE(Build("deeper", "over game")) << folder.Read("error");
    EXPECT_EQ(folder.Read("deeper/app/AOTDlls/AOTDLL.txt"), "Other");

    // What a build that was killed left beside the app goes with the next one.
    ASSERT_TRUE(Shell(folder, "mkdir -p built/.app.new-$(sh -c 'echo $$')/Packages"));
    folder.Write("game/UpdateNotice/v9.0.0.json", R"({"en": "Newer"})");
    ASSERT_TRUE(Build("built", "game")) << folder.Read("error");
    EXPECT_EQ(folder.Read("built/app/AOTDlls/AOTDLL.txt"), "Other");
    EXPECT_TRUE(
        Shell(folder, "test ! -e built/app/Old.bytes && test ! -e built/app/AOTDlls/Readme.txt"));
    EXPECT_TRUE(Shell(folder, "test $(ls -A built | wc -l) = 2"));
}

TEST_F(PackTest, APublicationThatNoPlayerWouldTakeIsRefused) {
    MakeKey();
    folder.Write("a/AssetPackages/HotUpdate/Assets/Motto.txt", "a");
    folder.Write("b/AssetPackages/HotUpdate/Assets/Motto.txt", "b");
    const auto build = [&](const std::string& more) {
        return Pack(
            Format("build --settings settings.json --key key --built-in built/app --server "
                   "built/server '{0}' {1}",
                   InSource("sample/content"), more));
    };
    const auto version = [&] {
        return folder.Read("built/server/CDN/PC/v1.0.0/LanternVale.version");
    };
    ASSERT_TRUE(build("--published 1700000000 a")) << folder.Read("error");
    const auto first = version();

    EXPECT_FALSE(build("--published 1600000000 b"));
    ExpectOneLineNaming("1600000000");
    EXPECT_THAT(folder.Read("error"), HasSubstr("1700000000"));
    ASSERT_TRUE(build("--published 1700000001 --package-version 7 b")) << folder.Read("error");
    EXPECT_FALSE(build("--published 1700000002 --package-version 7 a"));
    ExpectOneLineNaming("Version 7");
    EXPECT_EQ(version(), "7\n");

    // Earlier content may come back, as the newest.
    ASSERT_TRUE(build("--published 1700000003 a")) << folder.Read("error");
    EXPECT_EQ(version(), first);
}

TEST_F(PackTest, AKeyThatCannotSignIsNamed) {
    MakeKey();
    const std::pair<std::string, std::string> keys[] = {
        {"odd", "abc"},
        {"words", std::string(64, 'z')},
        {"pem", "-----BEGIN PRIVATE KEY-----\nMC4CAQAwBQYDK2VwBCIEIA==\n-----END PRIVATE KEY-----"},
        {"binary", std::string("\x01\xff\0\x80", 4)},
        {"short", std::string(32, 'a')},
    };
    for (const auto& [name, bytes] : keys) {
        folder.Write(name, bytes);
        EXPECT_FALSE(
            Pack(Format("build --settings settings.json --key {0} --built-in built/app "
                        "--server built/server '{1}'",
                        name, InSource("sample/content"))));
        ExpectOneLineNaming(name + " holds no signing key");
    }
}

TEST_F(PackTest, WhatIsNoFileIsRefusedAndNotWaitedFor) {
    MakeKey();
    ASSERT_TRUE(Shell(folder, "mkfifo pipe && mkdir folder"));
    folder.Write("plain.json", "{}");
    const auto build = Format("build --built-in built/app --server built/server '{0}' ",
                              InSource("sample/content"));
    const std::string commands[] = {
        "protect pipe out.json",
        "unprotect pipe out.json",
        "protect folder out.json",
        build + "--settings pipe --key key",
        build + "--settings settings.json --key pipe",
        build + "--settings settings.json --key key --module pipe",
    };
    for (const auto& command : commands) {
        EXPECT_FALSE(Pack(command)) << command;
        ExpectOneLineNaming("is not a file");
    }
}

TEST_F(PackTest, ABuildStopsWhileAnotherHoldsItsOutput) {
    MakeKey();
    ASSERT_TRUE(Build("built")) << folder.Read("error");
    {
        const auto held = Descriptor::Open(folder / "built/server", O_RDONLY | O_DIRECTORY);
        ASSERT_EQ(::flock(held.number(), LOCK_EX | LOCK_NB), 0);
        EXPECT_FALSE(Build("built"));
        ExpectOneLineNaming("in use by another build");
    }

    // However they meet, the version file names a manifest that is there.
    folder.Write("a/AssetPackages/HotUpdate/Assets/Motto.txt", "a");
    folder.Write("b/AssetPackages/HotUpdate/Assets/Motto.txt", "b");
    std::string builds;
    for (int i = 1; i <= 4; ++i) {
        builds += Format(
            "'{0}' build --settings settings.json --key key --published 1800000000 --built-in "
            "built/app --server built/server '{1}' {2} >/dev/null 2>errors{3} & ",
            InBuild("bin/orvane-pack"), InSource("sample/content"), i % 2 ? "a" : "b", i);
    }
    ASSERT_TRUE(Shell(folder, builds + "wait"));
    for (int i = 1; i <= 4; ++i) {
        const auto error = folder.Read(Format("errors{0}", i));
        EXPECT_TRUE(error.empty() || Strings::Contains(error, "in use by another build")) << error;
    }
    const std::string version(
        Strings::Trim(folder.Read("built/server/CDN/PC/v1.0.0/LanternVale.version")));
    EXPECT_FALSE(folder.Read(Format("built/server/CDN/PC/v1.0.0/LanternVale_{0}.manifest", version))
                     .empty());
    EXPECT_EQ(folder.Read("built/app/Packages/LanternVale/LanternVale.version"), version + "\n");
}

}  // namespace
}  // namespace Orvane::Testing
