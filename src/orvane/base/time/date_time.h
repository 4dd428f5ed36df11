#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <string_view>

#include "orvane/base/time/time_span.h"

namespace Orvane {

enum class DayOfWeek { Sunday, Monday, Tuesday, Wednesday, Thursday, Friday, Saturday };
ORVANE_DESCRIBE_ENUM(DayOfWeek, Sunday, Monday, Tuesday, Wednesday, Thursday, Friday, Saturday)

/// What a calendar and a clock show, in the years 1 to 9999; it does not know in which time zone.
/// A date that does not exist, or a result outside those years, raises a RangeError.
class DateTime {
public:
    /// The smallest date: the start of year 1.
    constexpr DateTime() = default;
    DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);
    static DateTime FromTicks(std::int64_t ticks);
    /// In UTC.
    static DateTime FromUnixTime(TimeSpan since1970) { return DateTime(1970, 1, 1) + since1970; }

    /// By the device's clock, in its time zone.
    static DateTime Now() { return UtcNow().ToLocal(); }
    static DateTime UtcNow();

    static int DaysInMonth(int year, int month);

    /// Reads the usual forms: ISO 8601, "2024/5/1 8:00", "5/1/2024 8:00:00 AM", "May 1, 2024" and
    /// those of HTTP. A text that names its zone is turned into local time.
    static std::optional<DateTime> TryParse(std::string_view text);
    /// Raises a FormatError where TryParse gives nothing.
    static DateTime Parse(std::string_view text);
    /// Raises a FormatError unless the whole text follows the pattern. A pattern without a date
    /// means today, and one without a year this year.
    static DateTime ParseExact(std::string_view text, std::string_view pattern);

    /// Since the start of year 1.
    std::int64_t ticks() const { return ticks_; }
    int year() const { return static_cast<int>(calendarDate().year()); }
    int month() const { return static_cast<int>(static_cast<unsigned>(calendarDate().month())); }
    int day() const { return static_cast<int>(static_cast<unsigned>(calendarDate().day())); }
    int hour() const { return timeOfDay().hours(); }
    int minute() const { return timeOfDay().minutes(); }
    int second() const { return timeOfDay().seconds(); }
    int millisecond() const { return timeOfDay().milliseconds(); }
    DayOfWeek dayOfWeek() const;
    /// The midnight that began this day.
    DateTime date() const { return *this - timeOfDay(); }
    TimeSpan timeOfDay() const { return TimeSpan(ticks_ % TimeSpan::ticksPerDay); }
    /// Takes this as UTC.
    TimeSpan unixTime() const { return *this - FromUnixTime({}); }

    /// A day past the end of a shorter month becomes its last.
    DateTime AddMonths(int months) const;
    DateTime AddDays(double days) const { return *this + TimeSpan::FromDays(days); }
    DateTime AddHours(double hours) const { return *this + TimeSpan::FromHours(hours); }
    DateTime AddMinutes(double minutes) const { return *this + TimeSpan::FromMinutes(minutes); }
    DateTime AddSeconds(double seconds) const { return *this + TimeSpan::FromSeconds(seconds); }

    /// From UTC to the device's time zone, and back. These stop at the ends of the calendar.
    DateTime ToLocal() const;
    DateTime ToUtc() const;

    /// By a pattern such as "yyyy-MM-dd HH:mm:ss", or as "5/1/2024 8:00:00 AM" without one.
    std::string ToString(std::string_view pattern = {}) const;

    DateTime operator+(TimeSpan span) const { return FromTicks((TimeSpan(ticks_) + span).ticks()); }
    DateTime operator-(TimeSpan span) const { return *this + -span; }
    TimeSpan operator-(DateTime other) const { return TimeSpan(ticks_ - other.ticks_); }
    auto operator<=>(const DateTime&) const = default;

private:
    std::chrono::year_month_day calendarDate() const;

    std::int64_t ticks_ = 0;
};

/// "2024-05-01T08:00:00.25", exact to the tick; also read from whatever Parse reads.
template <>
struct DataForm<DateTime> {
    static Value Write(DateTime time);
    static DateTime Read(const Value& data);
};

}  // namespace Orvane
