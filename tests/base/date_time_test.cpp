/*
 * Checks calendar arithmetic, zone conversion, patterns, lenient reading and JSON for dates. All
 * tests share a fixture that fixes the local zone, without which the expected local times would
 * depend on the machine.
 */
#include "orvane/base/time/date_time.h"

#include <cstdlib>

#include <gmock/gmock.h>

#include "orvane/base/json/json.h"

namespace Orvane {
namespace {

class Dates : public testing::Test {
protected:
    Dates() {
        // POSIX reverses the sign: this is one hour ahead of UTC, and two from the last Sunday of
        // March to that of October.
        setenv("TZ", "CET-1CEST,M3.5.0,M10.5.0/3", 1);
        tzset();
    }

    const DateTime evening{2024, 5, 1, 20, 3, 9};
};

TEST_F(Dates, FollowTheCalendar) {
    // Ticks are 100 nanoseconds long and count from the start of year 1.
    EXPECT_EQ(DateTime(1970, 1, 1).ticks(), 621'355'968'000'000'000);
    EXPECT_EQ(evening.dayOfWeek(), DayOfWeek::Wednesday);
    EXPECT_EQ(DateTime(2024, 1, 31, 4).AddMonths(1), DateTime(2024, 2, 29, 4));
    // Eleven months back is February 2100, which is no leap year, so day 31 becomes 28.
    EXPECT_EQ(DateTime(2101, 1, 31).AddMonths(-11), DateTime(2100, 2, 28));
    EXPECT_EQ(evening.date().AddDays(1.5), DateTime(2024, 5, 2, 12));
    // The difference is minus one day and 20:03:09; days() cuts towards zero and gives -1, not -2.
    EXPECT_EQ((DateTime(2024, 4, 30) - evening).days(), -1);

    EXPECT_THROW(DateTime(2023, 2, 29), RangeError);
    EXPECT_THROW(DateTime(2023, 2, 1, 24), RangeError);
    EXPECT_THROW(DateTime().AddSeconds(-1), RangeError);
    EXPECT_THROW(evening.AddMonths(INT32_MIN), RangeError);
    EXPECT_THROW(evening.AddDays(1e300), RangeError);
    EXPECT_THROW(evening + TimeSpan(INT64_MAX), RangeError);
}

TEST_F(Dates, ConvertBetweenZonesAcrossSummerTime) {
    EXPECT_EQ(DateTime(2024, 3, 31, 0, 30).ToLocal(), DateTime(2024, 3, 31, 1, 30));
    // Clocks jump from 02:00 to 03:00 at 01:00 UTC, so 01:30 UTC already has the two-hour offset.
    EXPECT_EQ(DateTime(2024, 3, 31, 1, 30).ToLocal(), DateTime(2024, 3, 31, 3, 30));
    EXPECT_EQ(DateTime(2024, 3, 31, 1, 30).ToUtc(), DateTime(2024, 3, 31, 0, 30));
    // An hour earlier would fall before the first date, so the result stays at that date.
    EXPECT_EQ(DateTime().ToUtc(), DateTime());
}

TEST_F(Dates, AreWrittenAndReadBackByPattern) {
    for (const auto& [pattern, text] : std::map<std::string, std::string>{
             {"", "5/1/2024 8:03:09 PM"},
             {"yyMMddHHmmss", "240501200309"},
             {"yyyy年M月d日 H'h'm\\ms.ff", "2024年5月1日 20h3m9.00"},
             {"F", "Wednesday, May 1, 2024 8:03:09 PM"},
             {"ddd d MMM yyyy HH:mm:ss.FFF zzz", "Wed 1 May 2024 20:03:09 +02:00"}}) {
        EXPECT_EQ(evening.ToString(pattern), text);
        EXPECT_EQ(DateTime::ParseExact(text, pattern), evening);
    }
    EXPECT_EQ(DateTime().ToString(), "1/1/0001 12:00:00 AM");
    EXPECT_THROW(DateTime::ParseExact("2024-5-01", "yyyy-MM-dd"), FormatError);
    EXPECT_THROW(evening.ToString("Q"), FormatError);

    // 90061.5 seconds are 86400 + 3600 + 60 + 1.5: one day, one hour, one minute and 1.5 seconds.
    EXPECT_EQ(TimeSpan::FromSeconds(-90061.5).ToString(), "-1.01:01:01.5000000");
    EXPECT_EQ(Format("{0} {0:m\\:ss}", TimeSpan::FromSeconds(65)), "00:01:05 1:05");
}

TEST_F(Dates, AreReadInTheUsualForms) {
    // Times with a zone become local: 18:03:09 UTC is 20:03:09 here. Nine nanoseconds are less
    // than a tick and drop out.
    for (const auto* text :
         {" 2024-05-01  20:03:09\n", "2024/5/1 20:3:9", "5/1/2024 8:03:09 pm",
          "2024-05-01T18:03:09.000000009Z", "2024-05-02T02:03:09+08:00",
          "2024-05-01 14:33:09 -0330", "Wed, 01 May 2024 18:03:09 GMT", "May 1, 2024 20:03:09"}) {
        EXPECT_EQ(DateTime::TryParse(text), evening) << text;
    }
    EXPECT_EQ(DateTime::TryParse("2024-05-01"), evening.date());
    for (const auto* text : {"", "soon", "1714586589", "2024-02-30", "2024-05-01T", "0000-01-01",
                             "2024-05-01 25:00", "2024-05-01 13:00 AM", "2024-05-01 8:00 x"}) {
        EXPECT_EQ(DateTime::TryParse(text), std::nullopt) << text;
    }
}

TEST_F(Dates, SurviveJsonToTheTick) {
    // Ten ticks are one microsecond, hence the six decimals in the text.
    const std::vector dates{DateTime(), evening + TimeSpan(10)};
    EXPECT_EQ(Json::Write(dates), R"(["0001-01-01T00:00:00","2024-05-01T20:03:09.000001"])");
    EXPECT_EQ(Json::Read<std::vector<DateTime>>(Json::Write(dates)), dates);
    EXPECT_THROW(Json::Read<DateTime>(R"("never")"), FormatError);
}

}  // namespace
}  // namespace Orvane
