/*
 * Checks how placeholders are parsed, aligned and bounded, and how numbers are written by standard
 * patterns and by digit pictures. Format is tested on whole texts, while the number tables go
 * through ExpectTexts straight to ToText.
 */
#include "orvane/base/text/format.h"

#include "orvane/base/errors.h"

#include "support/expect_error.h"

namespace Orvane {
namespace {

TEST(Format, FillsAlignsAndEscapes) {
    // The empty optional writes nothing, which leaves the blank before it at the end.
    EXPECT_EQ(Format("{1}{0}{1} {2} {3}", "a", 'b', true, std::optional<int>()), "bab True ");
    EXPECT_EQ(Format("{{{0}}} {{0}}", 7), "{7} {0}");
    // Widths count characters, not bytes: two characters in a width of 4 get two blanks. A width
    // of 1 does not cut the text.
    EXPECT_EQ(Format("[{0,4}][{0, -4}][{0,1}][{1,6:F1}]", "中文", 2),
              "[  中文][中文  ][中文][   2.0]");
}

TEST(Format, RefusesWhatIsMalformed) {
    // There is one argument, a fraction, so "{1}" points past the end and "D2", which wants an
    // integer, is refused.
    for (const auto* format : {"{", "}", "a{0", "{}", "{a}", "{-1}", "{0}}", "{0,}", "{0,x}",
                               "{0:{0}}", "{1}", "{99999999999999999999}", "{0,2000000000}",
                               "{0,-2147483648}", "{0:Q}", "{0:D2}", "{0:'0}", "{0:0\\}"}) {
        EXPECT_THROW(Format(format, 1.5), FormatError) << format;
    }
    EXPECT_ERROR(Format("{0} of {1}", 1), FormatError, "\"{0} of {1}\"");
}

TEST(Format, BoundsTheBlanksOfTheWholeFormat) {
    // A width each is bounded, and so is their sum, or a short text from content could ask for
    // gigabytes by repeating one.
    EXPECT_EQ(Format("{0,999999}", 'a').size(), 999'999u);
    // One letter in each field leaves 499,998 and 499,999 blanks, which together are still within
    // the bound.
    EXPECT_EQ(Format("{0,499999}{0,-500000}", 'a').size(), 999'999u);
    std::string repeated;
    for (int i = 0; i < 3; ++i) repeated += "{0,999999}";
    EXPECT_ERROR(Format(repeated, 'a'), FormatError, "more than 999999 blanks");
    // Left and right alignment must add up: by sign, these two widths would cancel to zero.
    EXPECT_ERROR(Format("{0,-600000}{1,600000}", 'a', 'b'), FormatError,
                 "\"{0,-600000}{1,600000}\" asks for more than 999999 blanks");
}

// T is given by the caller, since the same value is written differently as a float and as a
// double.
template <class T>
void ExpectTexts(std::initializer_list<std::tuple<T, const char*, const char*>> cases) {
    for (const auto& [number, pattern, text] : cases) {
        EXPECT_EQ(ToText(number, pattern), text) << pattern;
    }
}

TEST(Format, WritesNumbersByStandardPatterns) {
    // The smallest int has no positive counterpart of its type, and -1 in hexadecimal shows all 32
    // bits.
    ExpectTexts<int>({{INT32_MIN, "", "-2147483648"},
                      {-5, "D3", "-005"},
                      {0, "D0", "0"},
                      {-1, "X", "FFFFFFFF"},
                      {255, "x4", "00ff"},
                      {-1234567, "N0", "-1,234,567"},
                      {100, "F", "100.00"},
                      {12345, "G3", "1.23E+04"}});
    // Without a pattern, the shortest digits that identify the float are written. As a float,
    // 2.675 is slightly less than that, yet rounds up to 2.68, so rounding starts from those
    // digits.
    ExpectTexts<float>({{0.1f, "", "0.1"},
                        {100, "", "100"},
                        {16777216, "", "16777216"},
                        {1e7f, "", "1E+07"},
                        {2.675f, "F2", "2.68"},
                        {NAN, "F2", "NaN"}});
    // Halves round away from zero, as 0.5 to 1. A value that rounds to zero loses its minus sign,
    // and 9996 carries over from 9.996 to 1.00e+004.
    ExpectTexts<double>({{0.1 + 0.2, "", "0.30000000000000004"},
                         {-0.0, "", "0"},
                         {0.0001, "", "0.0001"},
                         {-1.5e-5, "", "-1.5E-05"},
                         {1e15, "", "1E+15"},
                         {999.995, "N2", "1,000.00"},
                         {-0.004, "F2", "0.00"},
                         {0.5, "F0", "1"},
                         {0.0009, "F2", "0.00"},
                         {0.1235, "P1", "12.4%"},
                         {-4.5, "C", "-$4.50"},
                         {9996, "e2", "1.00e+004"},
                         {0, "E1", "0.0E+000"}});
    EXPECT_EQ(ToText(UINT64_MAX, "N0"), "18,446,744,073,709,551,615");
}

TEST(Format, WritesNumbersByPictures) {
    // Each comma just before the point divides by a thousand, so 1250000 becomes 1.25 and then
    // 1.3. Sections are for positive, negative and zero: -3 takes the second without a sign of its
    // own, and -0.2 rounds to zero and takes the third.
    ExpectTexts<double>({{7, "00", "07"},
                         {123.456, "0.00", "123.46"},
                         {0.5, "#.##", ".5"},
                         {0.05, "#.##", ".05"},
                         {2, "0.##", "2"},
                         {0, "#", ""},
                         {12.5, ".0", "12.5"},
                         {1.999, "0.0#", "2.0"},
                         {-0.01, "0.0", "0.0"},
                         {1234567, "#,##0", "1,234,567"},
                         {1250000, "0,,.0M", "1.3M"},
                         {0.256, "0.#%", "25.6%"},
                         {5551234, "###-####", "555-1234"},
                         {-3, "Lv\\.0 '#1'", "-Lv.3 #1"},
                         {-3, "+0;(0);none", "(3)"},
                         {-0.2, "+0;(0);none", "none"},
                         {12345, "0.0E+00", "1.2E+04"}});
}

}  // namespace
}  // namespace Orvane
