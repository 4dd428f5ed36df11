/*
 * Pins the text helpers by short examples: versions, paths, cutting, numbers, colours, prices,
 * dates, joining and formatting. The examples matter most where helpers treat bad input
 * differently, since some throw, some return nothing, some fall back to zero and some log an error
 * and return an empty text. The formatting test also holds the builder functions to making no
 * allocations.
 */
#include "orvane/core/device/device_info.h"
#include "orvane/core/text/color_extener.h"
#include "orvane/core/text/date_time_extender.h"
#include "orvane/core/text/ov_string.h"
#include "orvane/core/text/string_builder_extensions.h"
#include "orvane/core/text/string_extender.h"

#include "support/allocation_counter.h"
#include "support/expect_error.h"
#include "support/log_capture.h"

namespace Orvane::Core {
namespace {

using namespace testing;
using namespace Testing;

using namespace StringExtender;

TEST(StringExtender, Versions) {
    const std::vector<std::string> ascending{"1.2", "1.2.0", "1.2.1", "1.9", "1.10", "2"};
    for (std::size_t a = 0; a < ascending.size(); ++a) {
        for (std::size_t b = 0; b < ascending.size(); ++b) {
            // The list is in strict order, so comparing positions gives the answer for each pair,
            // equal ones included. Parts compare as numbers, 9 before 10, and of two versions with
            // the same beginning the shorter is the lower.
            EXPECT_EQ(IsVersionLessThan(ascending[a], ascending[b]), a < b) << a << " " << b;
        }
    }
    EXPECT_ERROR(IsVersionLessThan("", "1"), ArgumentError, "Invalid version string.");
    for (const auto* bad : {"v1.0", "1..0", "1.2147483648"})
        EXPECT_THROW(IsVersionLessThan("0", bad), FormatError);
    // Only the last part is lowered, without borrowing from the one before it.
    EXPECT_EQ(GetPreviousVersion("2.0.0"), "2.0.-1");
    EXPECT_EQ(GetPreviousVersion("2.a"), std::nullopt);
}

TEST(StringExtender, Cutting) {
    // Levels count from the end, starting at 1, and both kinds of slash divide; a level beyond the
    // first part gives no value.
    EXPECT_EQ(GetFolderNameByLevel("a\\b/c.txt", 1, true), "c.txt");
    EXPECT_EQ(GetFolderNameByLevel("a\\b/c.txt", 2, false), "b");
    EXPECT_EQ(GetFolderNameByLevel("a\\b/c.txt", 4, false), std::nullopt);
    // The name ends at its first dot, so both suffixes go, while the dot in the folder's name does
    // not count.
    EXPECT_EQ(GetFileNameWithOutSuffix("a.b\\c.tar.gz"), "c");
    EXPECT_EQ(GetExtension("a.b/c"), "");
    EXPECT_TRUE(IsFileNameSameWith("a/Hero.png", "b/hero.jpg"));
    // A Latin letter counts 1 and a Chinese one 2, and what is kept must stay below the length: at
    // 3, "ab" makes 2 and a third letter would reach 3. At 5 the two Chinese letters make 4 and
    // stay whole.
    EXPECT_EQ(CutStringByte("abcdef", 3), "ab");
    EXPECT_EQ(CutStringByte("一二三", 4), "一");
    EXPECT_EQ(CutStringByte("一二", 5), "一二");
    EXPECT_EQ(CutStringByte("a😀", 4), "a");
    // A cut never parts an accent, a joined emoji or a flag from what it belongs to.
    for (const auto& [text, len, cut] : {std::tuple("ae\u0301x", 4, "a"),
                                         {"ae\u0301x", 5, "ae\u0301"},
                                         {"a👨\u200D👩", 8, "a"},
                                         {"a🇨🇳", 8, "a"},
                                         {"a🇨🇳b", 10, "a🇨🇳"}}) {
        EXPECT_EQ(CutStringByte(text, len), cut) << text << " " << len;
    }
    EXPECT_EQ(RemoveHttp("https://a?http://b"), "a?http://b");
    EXPECT_EQ(RemoveHttp("a"), std::nullopt);
}

TEST(StringExtender, NumbersColoursAndPrices) {
    EXPECT_EQ(ToVector("1,2", ','), Vector4(1, 2, 0, 0));
    EXPECT_EQ(ToVector3("1,x,3", ','), Vector3(1, 0, 3));
    // A part that cannot be read becomes 0, but a missing one is an error here, whereas ToVector
    // fills it with 0.
    EXPECT_THROW(ToVector3("1,2", ','), RangeError);
    const auto matrix = ToMatrix4x4("1,2,3#4.5,5,6", '#', ',');
    EXPECT_EQ(ToRotation(matrix), Vector3(4.5, 5, 6));
    EXPECT_EQ(ToDataString(matrix, '#', ','), "1,2,3,0#4.5,5,6,0#0,0,0,0");
    EXPECT_THROW(ToMatrix4x4("####", '#', ','), RangeError);
    // An unknown name gives a mask with every bit set but the highest.
    EXPECT_EQ(IgnoreLayer("unknown"), 0x7FFFFFFFu);

    EXPECT_EQ(ColorExtener::ToString(ColorExtener::ToColor("F00")), "FF0000FF");
    // Text that is no colour turns into opaque black.
    EXPECT_EQ(ColorExtener::ToString(ColorExtener::ToColor("red")), "000000FF");

    // 4.99 / 0.5 = 9.98; the sign, its place and the decimal comma are taken over from the given
    // text. A discount of 0 cannot be divided by and leaves the price as it is.
    EXPECT_EQ(GetOrignalPrice("$4.99", 4.99, 0.5f), "$9.98");
    EXPECT_EQ(GetOrignalPrice("4,99 €", 4.99, 0.5f), "9,98 €");
    EXPECT_EQ(GetOrignalPrice("$5.00", 5, 0), "$5");
    EXPECT_EQ(GetPrice("US$1,299.50"), "1299.50");
}

TEST(StringExtender, EncodingsAndDates) {
    EXPECT_EQ(Base64StringToString(ToBase64String("你好")), "你好");
    EXPECT_THROW(Base64StringToString("a"), FormatError);
    EXPECT_THROW(Base64StringToDateTime(ToBase64String("2024"), "yyyy-MM"), FormatError);
    // In this notation the sign is reversed, so the zone is 8 hours ahead of UTC, and midnight
    // after one day reads 08. The C library takes up the change with tzset.
    setenv("TZ", "CST-8", 1);
    tzset();
    EXPECT_EQ(LongExtender::ToDataTimeBySeconds(86'400, "yyyy-MM-dd HH"), "1970-01-02 08");
}

TEST(OvString, JoinsAndRefuses) {
    LogUtil::Open();
    const LogCapture log;
    EXPECT_EQ(OvString::Concat("a", 1, "b"), "a1b");
    // Too few arguments are logged and give an empty text, but a placeholder without its argument
    // throws.
    EXPECT_EQ(OvString::Concat("a"), "");
    EXPECT_EQ(OvString::ConcatFormat("{0}"), "");
    EXPECT_THROW(OvString::ConcatFormat("{1}", 0), FormatError);
    EXPECT_THAT(log.errors(),
                ElementsAre(HasSubstr("拼接参数必须大于等于2"), HasSubstr("格式化参数不能为空")));
}

TEST(DeviceInfo, FollowsTheHost) {
    Application::host().deviceModel = " Phone 7 ";
    Screen::Resize(1080, 1920);
    EXPECT_EQ(DeviceInfo::DeviceModel(), "phone 7");
    // 1080 / 1920 is 9/16, which a float holds exactly, so no margin is needed.
    EXPECT_EQ(DeviceInfo::AspectRatio(), 0.5625f);
}

TEST(StringBuilderExtensions, AppendsWithoutAllocating) {
    using namespace StringBuilderExtensions;
    // A sign is not counted in the width, halves round away from zero, and a carry may lengthen
    // the number, as 9.99 becomes 10.0. With many decimals the exact value of the float appears. A
    // double writes nothing, and a string ignores its number format.
    const struct {
        std::string_view format;
        Argument value;
        std::string_view expected;
    } cases[] = {
        {"{0:000}", -5, "-005"},
        {"{0:00}", 1234u, "1234"},
        {"{0}", INT_MIN, "-2147483648"},
        {"{0:X8}", 255, "000000FF"},
        {"{0}", 1.5f, "1.50000"},
        {"{0:.}", -2.5f, "-3"},
        {"{0:.}", -0.4f, "0"},
        {"{0:.0}", -0.04f, "-0.0"},
        {"{0:.00}", 1.05f, "1.05"},
        {"{0:0.0}", 1.25f, "1.3"},
        {"{0:.0}", -0.5f, "-0.5"},
        {"{0:.00}", 1.999f, "2.00"},
        {"{0:.0}", -9.99f, "-10.0"},
        {"{0:.0}", 1e10f, "10000000000.0"},
        {"{0:.00000000000}", 1.5f, "1.50000000000"},
        {"{0:.000000000000}", 0.25f, "0.250000000000"},
        {"{0:.000000000000000000000000000000}", 0x1p-30f, "0.000000000931322574615478515625"},
        {"{0:.00000000000000000000}", 0.1f, "0.10000000149011611938"},
        {"{0:.000000000000}", -7.3f, "-7.300000190735"},
        {"a{{b}{4}{1}", 7, "a{b}0"},
        {"[{0}]", 1.5, "[]"},
        {"{0:00}", "longer than a string holds inline", "longer than a string holds inline"},
    };
    std::string builder;
    // Room is made beforehand, so growth of the builder itself is not counted as an allocation.
    builder.reserve(100);
    for (const auto& [format, value, expected] : cases) {
        builder.clear();
        const AllocationCounter allocations;
        ConcatFormat(builder, format, value);
        EXPECT_EQ(allocations.count(), 0) << format;
        EXPECT_EQ(builder, expected);
    }
    for (const auto* open : {"{", "{0", "{0:X"})
        EXPECT_THROW(ConcatFormat(builder, open, 1), RangeError);
    EXPECT_THROW(Concat(builder, 1, 0, '0', 17), RangeError);
}

}  // namespace
}  // namespace Orvane::Core
