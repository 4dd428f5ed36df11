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
    EXPECT_EQ(Strings::Replace("aaa", "a", "aa"), "aaaaaa");
    EXPECT_EQ(Strings::Replace("abc", "", "x"), "abc");
    EXPECT_EQ(Strings::ToLower("ÄБ中X"), "äб中x");
}

TEST(Utf8, AnyUnitsSurviveAndBrokenBytesAreReplaced) {
    EXPECT_EQ(Utf8::ToUnits("a中😀"), u"a中😀");
    EXPECT_EQ(Utf8::CountUnits("a中😀"), 4);
    const std::u16string halves{0xDC00, 0xD83D, 0xDE00, 0, 0xD800};
    EXPECT_EQ(Utf8::ToUnits(Utf8::FromUnits(halves)), halves);

    EXPECT_EQ(Utf8::Repaired("a\xFF中\xE4"), "a\uFFFD中\uFFFD");
    EXPECT_TRUE(Utf8::IsValid("a\0中😀\uFFFD"sv));
    // Cut inside a character, a surrogate half, too long a form.
    for (const auto* bytes : {"\xFF", "a\xE4\xB8", "\xED\xA0\x80", "\xC0\x80"}) {
        EXPECT_FALSE(Utf8::IsValid(bytes)) << bytes;
    }
    for (const auto bytes : {"a中"sv, "\uFEFFa中"sv, "\xFF\xFE\x61\0-N"sv, "\xFE\xFF\0aN-"sv}) {
        EXPECT_EQ(Utf8::FromFileBytes(bytes), "a中");
    }
}

TEST(Parse, ReadsWholeTextsOnly) {
    EXPECT_EQ(ParseNumber<int>(" +42\n"), 42);
    EXPECT_EQ(ParseNumber<int>("-2147483648"), INT32_MIN);
    for (const auto* text : {"", "+", "+-1", "4.2", "1,000", "0x10", "2147483648", "1 2"}) {
        EXPECT_EQ(ParseNumber<int>(text), std::nullopt) << text;
    }
    EXPECT_EQ(ParseNumber<double>(" -1,234.5e1 "), -12345);
    EXPECT_EQ(ParseNumber<float>(".5"), 0.5f);
    EXPECT_EQ(ParseNumber<float>("1e-60"), 0);
    EXPECT_EQ(ParseNumber<float>("-Infinity"), -INFINITY);
    for (const auto* text : {"", "-", ".", ",1", "1.2,3", "1e", "1e60", "inf", "1f"}) {
        EXPECT_EQ(ParseNumber<float>(text), std::nullopt) << text;
    }
}

}  // namespace
}  // namespace Orvane
