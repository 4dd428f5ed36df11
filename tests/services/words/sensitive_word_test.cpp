/*
 * Loads word lists from JSON tries and checks which texts the manager accepts and how an input
 * field is masked. Each test serves its own list and waits until the manager has loaded it, then
 * puts texts to it that should pass or fail. The lists include characters split into 16-bit
 * halves, keys that are not one lowered character, and JSON of the wrong shape.
 */
#include "orvane/services/words/sensitive_word.h"

#include <gmock/gmock.h>

#include "orvane/base/json/json.h"
#include "orvane/services/words/sensitive_word_manager.h"

#include "support/frames.h"
#include "support/log_capture.h"
#include "support/test_content.h"

namespace Orvane::SensitiveWordKit {
namespace {

using namespace Testing;

SensitiveWordManager& LoadWords(const std::string& json) {
    // Serves the file only until this function returns, so loading has to be finished by then.
    TestContent content;
    content.Add("sensitiveWord.json", json).Start();
    const auto process = SensitiveWordManager::Instance().Init(Core::AsyncProcess());
    EXPECT_TRUE(StepUntil([&] { return process.IsDone(); }));
    return SensitiveWordManager::Instance();
}

TEST(SensitiveWord, IsFoundAnywhereInAnyCaseAndMasked) {
    Core::TrieNode list;
    // The empty word must match nothing, or even "" would be refused below.
    for (const auto* word : {"", "abc", "b", "öl", "坏蛋", "Dog"}) list.AddWord(word);
    EXPECT_TRUE(list.children.contains("d"));
    const auto& words = LoadWords(Json::Write(list));
    // In "abx" the search follows "abc" as far as "ab", fails, and must still find the "b" it
    // passed.
    for (const auto* text : {"abx", "xÖLx", "大坏蛋", "hotdog"})
        EXPECT_FALSE(words.IsInputValid(text)) << text;
    for (const auto* text : {"", "ö l", "坏"}) EXPECT_TRUE(words.IsInputValid(text)) << text;

    auto& object = SceneObject::CreateRect("Name");
    auto& field = object.AddComponent<InputField>();
    auto& filter = object.AddComponent<SensitiveWord>();
    StepFrames();
    for (const auto& [mode, masked] :
         {std::pair(StarMode::Full, "***"), {StarMode::Last, "大坏*"}, {StarMode::Null, ""}}) {
        filter.mode = mode;
        field.SetText("大坏蛋");
        // Read with no frame in between, so the mask is applied within SetText. Full stars the
        // whole text, not just the two characters of the word.
        EXPECT_EQ(field.text(), masked);
    }
    // The last character goes whole, though it is a flag of two.
    filter.mode = StarMode::Last;
    field.SetText("坏蛋🇨🇳");
    EXPECT_EQ(field.text(), "坏蛋*");
}

TEST(SensitiveWord, AListOfSixteenBitUnitsJoinsTheHalvesOfACharacter) {
    // "😀" alone and "a😡", each character beyond the basic plane as two nodes; then a half that
    // stands alone, and a backslash before a "u" that escapes no half.
    const auto& words = LoadWords(R"({"children": {
        "\ud83d": {"children": {"\ude00": {"isEndOfWord": true}}},
        "a": {"children": {"\uD83D": {"children": {"\uDE21": {"isEndOfWord": true}},
                                       "isEndOfWord": true}}},
        "\ude01": {"isEndOfWord": true},
        "\\ud83d\u00e9": {"isEndOfWord": true}}})");
    for (const auto* text : {"x😀y", "Xa😡"}) EXPECT_FALSE(words.IsInputValid(text)) << text;
    // The third text is d83d with de01: it shares its first half with a listed word and its second
    // with the lone node, and must match neither.
    for (const auto* text : {"😡", "a", "😁", "\\ud83dé"}) {
        EXPECT_TRUE(words.IsInputValid(text)) << text;
    }
}

TEST(SensitiveWord, KeysThatNoLoweredTextCanMeetAreNamedAndUpperCaseIsLowered) {
    const LogCapture log;
    // A node stands for one character, so "ab" and "坏蛋" cannot be met, while "B" and "Ö" work as
    // "b" and "ö". One log line names all four.
    const auto& words = LoadWords(R"({"children": {
        "ab": {"isEndOfWord": true},
        "坏蛋": {"isEndOfWord": true},
        "B": {"isEndOfWord": true},
        "x": {"children": {"Ö": {"children": {"l": {"isEndOfWord": true}}}}},
        "c": {"isEndOfWord": true}}})");
    for (const auto* text : {"xBy", "-b-", "XöL", "c"})
        EXPECT_FALSE(words.IsInputValid(text)) << text;
    for (const auto* text : {"xay", "坏", "xö"}) EXPECT_TRUE(words.IsInputValid(text)) << text;
    EXPECT_THAT(log.errors(), testing::ElementsAre(testing::AllOf(
                                  testing::StartsWith("sensitiveWord.json: "),
                                  testing::HasSubstr("\"ab\""), testing::HasSubstr("\"坏蛋\""),
                                  testing::HasSubstr("\"B\""), testing::HasSubstr("\"Ö\""))));
}

TEST(SensitiveWord, AnUnreadableListAcceptsEverythingAndNamesTheFile) {
    const LogCapture log;
    // Loading must still come to an end here, since LoadWords waits for it.
    EXPECT_TRUE(LoadWords(R"({"children": 4})").IsInputValid("anything"));
    EXPECT_THAT(log.errors(), testing::ElementsAre(testing::StartsWith("sensitiveWord.json: ")));
}

}  // namespace
}  // namespace Orvane::SensitiveWordKit
