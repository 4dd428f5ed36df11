/*
 * Pins down how text is split, re-encoded, shortened and parsed, mostly at its edges: empty input,
 * broken bytes and numbers out of range. Malformed UTF-8 is expected input here, to be repaired,
 * reported or passed through. A text that is not a number as a whole gives nullopt, never a
 * partial result.
 */
#include <gmock/gmock.h>

#include "orvane/base/text/parse.h"
#include "orvane/base/text/strings.h"
#include "orvane/base/text/utf8.h"

namespace Orvane {
namespace {
using namespace std::literals;

TEST(Strings, SplitTrimReplaceAndChangeCase) {
    EXPECT_THAT(Strings::Split("::a::::b", "::"), testing::ElementsAre("", "a", "", "b"));
    EXPECT_THAT(Strings::Split("", ','), testing::ElementsAre(""));
    EXPECT_EQ(Strings::Trim("\t a b\n"), "a b");
    EXPECT_EQ(Strings::Trim("  "), "");
    // Inserted text is not searched again, or this would never end.
    EXPECT_EQ(Strings::Replace("aaa", "a", "aa"), "aaaaaa");
    EXPECT_EQ(Strings::Replace("abc", "", "x"), "abc");
    EXPECT_EQ(Strings::ToLower("ÄБ中X"), "äб中x");
}

TEST(Utf8, AnyUnitsSurviveAndBrokenBytesAreReplaced) {
    EXPECT_EQ(Utf8::ToUnits("a中😀"), u"a中😀");
    EXPECT_EQ(Utf8::CountUnits("a中😀"), 4);
    // A lone low half, a proper pair, a zero and a lone high half; the lone halves must survive
    // the round trip unreplaced.
    const std::u16string halves{0xDC00, 0xD83D, 0xDE00, 0, 0xD800};
    EXPECT_EQ(Utf8::ToUnits(Utf8::FromUnits(halves)), halves);

    EXPECT_EQ(Utf8::Repaired("a\xFF中\xE4"), "a\uFFFD中\uFFFD");
    EXPECT_TRUE(Utf8::IsValid("a\0中😀\uFFFD"sv));
    // Cut inside a character, a surrogate half, too long a form.
    for (const auto* bytes : {"\xFF", "a\xE4\xB8", "\xED\xA0\x80", "\xC0\x80"}) {
        EXPECT_FALSE(Utf8::IsValid(bytes)) << bytes;
    }
    // Plain UTF-8, then UTF-8, little-endian and big-endian UTF-16, each behind a byte order mark
    // that is dropped.
    for (const auto bytes : {"a中"sv, "\uFEFFa中"sv, "\xFF\xFE\x61\0-N"sv, "\xFE\xFF\0aN-"sv}) {
        EXPECT_EQ(Utf8::FromFileBytes(bytes), "a中");
    }
}

TEST(Utf8, CharactersAsTheReaderSeesThemAreTakenAndKeptWhole) {
    // The text, the room, and the length of what is kept.
    const std::tuple<std::string_view, std::size_t, std::size_t> cases[] = {
        {"abc", 3, 3},
        {"abc", 2, 2},
        {"aé", 2, 1},
        {"a😀", 4, 1},
        {"a🇨🇳🇺🇸", 12, 9},
        {"ae\u0301e\u0301", 5, 4},
        {"a👨\u200D👩", 10, 1},
        {"\U0001F44D\U0001F3FD", 6, 4},
        {"e\u0301\u0301", 4, 3},
        {"😀", 3, 0},
        {"ab\xFF\xFE", 3, 3},
    };
    // Sizes are in bytes. A first cluster too big for the room is cut between characters: the
    // thumb with its skin tone takes 8 bytes, so a room of 6 keeps 4.
    for (const auto& [text, size, kept] : cases) {
        EXPECT_EQ(Utf8::Shortened(text, size), text.substr(0, kept)) << text << " in " << size;
    }

    std::vector<std::string_view> taken;
    // Each call cuts one cluster off the front of rest, a broken byte included, or the loop would
    // not end.
    for (auto rest = "🇨🇳🇺🇸e\u0301\xFF👨\u200D👩x"sv; !rest.empty();) {
        taken.push_back(Utf8::TakeCluster(rest));
    }
    EXPECT_THAT(taken, testing::ElementsAre("🇨🇳", "🇺🇸", "e\u0301", "\xFF", "👨\u200D👩", "x"));
}

TEST(Parse, ReadsWholeTextsOnly) {
    EXPECT_EQ(ParseNumber<int>(" +42\n"), 42);
    EXPECT_EQ(ParseNumber<int>("-2147483648"), INT32_MIN);
    for (const auto* text : {"", "+", "+-1", "4.2", "1,000", "0x10", "2147483648", "1 2"}) {
        EXPECT_EQ(ParseNumber<int>(text), std::nullopt) << text;
    }
    EXPECT_EQ(ParseNumber<double>(" -1,234.5e1 "), -12345);
    EXPECT_EQ(ParseNumber<float>(".5"), 0.5f);
    // Too small a number becomes 0, whereas 1e60, too large for a float, is refused.
    EXPECT_EQ(ParseNumber<float>("1e-60"), 0);
    EXPECT_EQ(ParseNumber<float>("-Infinity"), -INFINITY);
    for (const auto* text : {"", "-", ".", ",1", "1.2,3", "1e", "1e60", "inf", "1f"}) {
        EXPECT_EQ(ParseNumber<float>(text), std::nullopt) << text;
    }
}

}  // namespace
}  // namespace Orvane
