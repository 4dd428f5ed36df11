#include "orvane/services/words/sensitive_word.h"

#include <gmock/gmock.h>

#include "orvane/base/json/json.h"
#include "orvane/services/words/sensitive_word_manager.h"

#include "support/frames.h"
#include "support/test_content.h"

namespace Orvane::SensitiveWordKit {
namespace {

using namespace Testing;

SensitiveWordManager& LoadWords(const std::string& json) {
    TestContent content;
    content.Add("sensitiveWord.json", json).Start();
    const auto process = SensitiveWordManager::Instance().Init(Core::AsyncProcess());
    EXPECT_TRUE(StepUntil([&] { return process.IsDone(); }));
    return SensitiveWordManager::Instance();
}

TEST(SensitiveWord, IsFoundAnywhereInAnyCaseAndMasked) {
    Core::TrieNode list;
    for (const auto* word : {"", "abc", "b", "öl", "坏蛋"}) list.AddWord(word);
    const auto& words = LoadWords(Json::Write(list));
    for (const auto* text : {"abx", "xÖLx", "大坏蛋"})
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
        EXPECT_EQ(field.text(), masked);
    }
    // The last character goes whole, though it is a flag of two.
    filter.mode = StarMode::Last;
    field.SetText("坏蛋🇨🇳");
    EXPECT_EQ(field.text(), "坏蛋*");
}

TEST(SensitiveWord, AnUnreadableListAcceptsEverything) {
    EXPECT_TRUE(LoadWords(R"({"children": 4})").IsInputValid("anything"));
}

}  // namespace
}  // namespace Orvane::SensitiveWordKit
