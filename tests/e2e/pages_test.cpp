// The examples of the docs pages, run against what they describe.
#include <optional>
#include <regex>
#include <sstream>

#include "orvane/base/errors.h"
#include "orvane/base/io/files.h"
#include "orvane/base/text/format.h"
#include "orvane/content/config/kit_configs.h"
#include "orvane/engine/assets/app_resources.h"
#include "orvane/engine/templates/object_template.h"
#include "orvane/services/words/sensitive_word_manager.h"
#include "orvane/ui/localization/localization_manager.h"
#include "orvane/ui/panels/panel_info.h"

#include "support/frames.h"
#include "support/http_server.h"
#include "support/shell.h"
#include "support/staged_sample.h"
#include "support/test_content.h"

namespace Orvane::Testing {
namespace {

using testing::HasSubstr;

// Blank lines are kept as empty strings, but a line end at the very end of the text adds none:
// "a\n\nb\n" gives "a", "" and "b".
std::vector<std::string> LinesOf(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream stream(text);
    for (std::string line; std::getline(stream, line);) lines.push_back(line);
    return lines;
}

/// The code blocks of a page that are marked with that language ("" for unmarked ones), in order.
std::vector<std::string> BlocksOf(const std::string& page, std::string_view language) {
    std::vector<std::string> blocks;
    // Has a value exactly while the loop is inside a fence, so it serves as the parser's state as
    // well as its buffer.
    std::optional<std::string> block;
    bool isWanted = false;
    for (const auto& line : LinesOf(Files::Read(InSource(page)))) {
        if (!block && line.starts_with("```")) {
            block.emplace();
            // The whole rest of the line must match, so "```json" is found by "json", and a bare
            // "```" by the empty language.
            isWanted = std::string_view(line).substr(3) == language;
        } else if (block && line == "```") {
            // Unwanted blocks are read to their end as well, or their closing fence would be taken
            // for the opening of a new unmarked block. A block that is still open at the end of
            // the page is dropped.
            if (isWanted) blocks.push_back(*block);
            block.reset();
        } else if (block) {
            *block += line + "\n";
        }
    }
    // Since an empty result throws, callers can take `.at(0)` freely, and a page that loses its
    // example fails with the page's name instead of an index error.
    if (blocks.empty()) throw MissingKeyError(Format("{0} has no ```{1} block", page, language));
    return blocks;
}

/// An app, its server tree and the pass phrase that protects its files.
class Built : public testing::Test {
protected:
    /// Builds a content folder, the sample's unless given, with the options given, into a new app
    /// and server tree.
    void Build(const std::string& options = {},
               const std::string& content = InSource("sample/content")) {
        // Only the first build of a test makes the key pair and the settings; a later one finds
        // the public key in the folder and reuses both.
        if (folder.Read("public").empty()) {
            ASSERT_TRUE(Shell(folder, pack + " keygen key >public"));
            // Just the first 64 characters of the key file go in, as a line break after them would
            // be illegal inside a JSON string.
            folder.Write("settings.json", R"({"passPhrase": "open sesame", "contentPublicKey": ")" +
                                              folder.Read("public").substr(0, 64) + "\"}");
        }
        // The old output goes first, so that whatever is found afterwards comes from this build.
        // The content path is quoted, while the options are not, which lets one string carry
        // several arguments.
        ASSERT_TRUE(Shell(folder, Format("rm -rf app server && {0} build --settings settings.json "
                                         "--key key --built-in app --server server '{1}' {2} "
                                         ">/dev/null",
                                         pack, content, options)));
    }

    const TempFolder folder;
    // The assignment in front hands the phrase to that one process through its environment. It is
    // the same phrase that Build writes to settings.json.
    const std::string pack =
        Format("ORVANE_PASSPHRASE='open sesame' '{0}'", InBuild("bin/orvane-pack"));
};

TEST_F(Built, TheProtectedFilePageReadsEveryFileThatTheBuildProtects) {
    Build();
    // The page's own lines: how the key is made, and the one after "# Read".
    const auto lines = LinesOf(BlocksOf("docs/formats/protected-file.md", "sh").at(0));
    const auto keyLine =
        std::ranges::find_if(lines, [](auto& line) { return line.starts_with("key="); });
    const auto readLine = std::ranges::find(lines, "# Read");
    ASSERT_NE(keyLine, lines.end());
    // The command is taken from the line after the marker, so the marker must not be the last line
    // of the block.
    ASSERT_LT(readLine + 1, lines.end());
    for (const auto* file : {"app/Configs/appConfig.json", "server/CDN/PC/Version/gameVersion.json",
                             "server/CDN/PC/Version/UpdateNotice/v1.1.0.json"}) {
        // Puts a built file's path in place of the page's example name. The dot is escaped to
        // match nothing but a dot.
        const auto read = std::regex_replace(readLine[1], std::regex("protected\\.json"), file);
        // Both of the page's lines run in one shell, because the second uses the variable that the
        // first sets.
        EXPECT_TRUE(Shell(
            folder, Format("PASS_PHRASE='open sesame'; {0}; {1} >plain.json", *keyLine, read)))
            << file;
        // The packing tool decrypts the same file, and `cmp` fails on the first differing byte, so
        // the page's recipe and the tool have to agree exactly.
        EXPECT_TRUE(Shell(folder, Format("{0} unprotect '{1}' theirs.json && "
                                         "cmp plain.json theirs.json",
                                         pack, file)))
            << file;
    }
}

TEST_F(Built, ThePublishingCommandsCopyTheWholeTreeOfAPlatform) {
    const auto commands = BlocksOf("docs/formats/content.md", "sh").at(0);
    // Makes sure that the first block is the publishing script before it is written out and run.
    ASSERT_THAT(commands, HasSubstr("release=v1.0.0"));
    folder.Write("publish.sh", commands);
    // The sample, and a game that announces no newer app and so has no update notices.
    const auto sample = InSource("sample/content");
    // `rm -r` without `-f` fails if the sample has no notices, in which case the quiet copy would
    // no longer be a second case.
    ASSERT_TRUE(Shell(folder, Format("cp -R '{0}' quiet && rm -r quiet/UpdateNotice", sample)));
    for (const auto& content : {sample, folder / "quiet"}) {
        Build("--platform Android", content);
        // The emptied target keeps files of the previous round from filling gaps in this one. `-e`
        // stops the script at its first failing command, and `diff -r` also reports files that
        // exist on one side only.
        EXPECT_TRUE(Shell(folder,
                          "rm -rf cdn && CDN=cdn sh -e publish.sh && "
                          "diff -r server/CDN/Android cdn/CDN/Android"))
            << content;
    }
}

TEST(PagesTest, TheConfigurationPageGivesFilesThatTheKitsRead) {
    const auto files = BlocksOf("docs/formats/configs.md", "json");
    // The blocks are used by position below (texts, time, words) with unchecked indexing, so the
    // count must hold before going on.
    ASSERT_EQ(files.size(), 3u);
    TestContent content;
    content.Add(Config::LocalizationConfig::assetName, files[0])
        .Add(Config::SensitiveWordConfig::assetName, files[2])
        .Start();
    auto& texts = UIKit::LocalizationManager::Instance();
    auto& words = SensitiveWordKit::SensitiveWordManager::Instance();
    // Both kits are started while the list is built, before the first wait, so they load side by
    // side.
    for (auto process : {texts.Init(Core::AsyncProcess()), words.Init(Core::AsyncProcess())}) {
        EXPECT_TRUE(StepUntil([&] { return process.IsDone(); }));
    }
    EXPECT_EQ(texts.GetTextByLanguage(LanguageType::ja, "home.greeting"), "こんばんは、灯守さん");
    // A language without a text for a known key gives an empty string, while an unknown key is
    // named in the result, as the last check here shows.
    EXPECT_EQ(texts.GetTextByLanguage(LanguageType::ko, "home.greeting"), "");
    EXPECT_EQ(Core::StringExtender::ToLocalizationTextFormat("home.embers", 5), "火种：5");
    EXPECT_THAT(texts.GetText("home.missing"), HasSubstr("home.missing"));

    const auto time = Config::TimeConfig::Read(files[1]);
    EXPECT_EQ(time.url, "https://time.example.com/api/v1/time");
    EXPECT_EQ(time.maxRetries, 3);

    // Letter case does not hide a word, nor does text around it, but a space within it does.
    EXPECT_FALSE(words.IsInputValid("You IDIOT"));
    EXPECT_FALSE(words.IsInputValid("大笨蛋"));
    EXPECT_TRUE(words.IsInputValid("id iot"));
}

TEST(PagesTest, ThePanelTemplateOfThePageHoldsItsSettings) {
    const auto json = BlocksOf("docs/kits/panel-parts.md", "json").at(0);
    // Decoding the page's template and instantiating it checks the component and enumerator names
    // too, which a plain look at the JSON would not.
    auto& root =
        ObjectTemplate::Decode({"Bag.prefab", json, AppResources::source()})->Instantiate();
    UIKit::PanelInfo info;
    info.SetPanelParams(*root.GetComponent<UIKit::PanelParams>());
    EXPECT_EQ(info.showMode, UIKit::ShowMode::HideOther);
    EXPECT_EQ(info.closeTransitionType, UIKit::TransitionType::FadeOut);
    EXPECT_EQ(info.uiLucenyType, UIKit::UILucenyType::Translucence);
    EXPECT_FLOAT_EQ(info.transitionDuration, 0.25f);
    EXPECT_TRUE(info.isPushStack);
    EXPECT_EQ(info.level, UIKit::PanelLevel::Normal);
}

TEST(PagesTest, TheGameServerPageGivesTheRequestAndAnAnswerThatForcesAnUpdate) {
    // The unmarked block's first line is the request, compared as a whole further down.
    const auto request = LinesOf(BlocksOf("docs/formats/game-server.md", "").at(0)).at(0);
    const auto answer = BlocksOf("docs/formats/game-server.md", "json").at(0);
    const std::string remark = "Lantern Vale 1.1 is in the store.";
    // The player must later print this remark, which proves something only if it comes from the
    // page's answer.
    ASSERT_THAT(answer, HasSubstr(remark));

    StagedSample sample;
    HttpServer server;
    server.ServeFolder(sample.serverFolder());
    server.On("/api/v1/player/res_config", {.body = answer});
    // The address contains the server's port, so the server has to exist before the sample is
    // published.
    sample.Publish(server.port());
    auto player = sample.Play();
    EXPECT_TRUE(player.WaitFor("needs a newer app: " + remark)) << player.output();
    EXPECT_EQ(player.Stop(), 0);
    // The page writes a placeholder for the address, so the same placeholder is put before each
    // recorded target. Counting after the player has stopped lets a repeated request show up as 2.
    const auto asked = std::ranges::count_if(server.calls(), [&](const HttpCall& call) {
        return "GET <serverAddress>" + call.target == request;
    });
    EXPECT_EQ(asked, 1) << request;
}

}  // namespace
}  // namespace Orvane::Testing
