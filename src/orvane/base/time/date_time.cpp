/*
 * Keeps a moment as a count of ticks since the start of year 1, and derives calendar fields, local
 * time, text and stored data from it. The constructor and FromTicks check the range, and date
 * arithmetic goes through them, so a result outside the calendar raises a RangeError; ToLocal and
 * ToUtc clamp instead. No zone is stored, so the caller must know whether a value is UTC or local.
 * ToString expands the pattern, then hands it token by token to AppendToken.
 */
#include "orvane/base/time/date_time.h"

#include <algorithm>
#include <ctime>

#include "orvane/base/reflection/data_mapping.h"
#include "orvane/base/time/time_pattern.h"

namespace Orvane {
namespace chrono = std::chrono;
namespace {

constexpr int lastYear = 9999;
constexpr chrono::sys_days firstDay = chrono::year(1) / 1 / 1;

constexpr std::int64_t TicksAt(chrono::sys_days day) {
    return (day - firstDay).count() * TimeSpan::ticksPerDay;
}

constexpr std::int64_t lastTick = TicksAt(chrono::year(lastYear + 1) / 1 / 1) - 1;

DateTime Clamped(std::int64_t ticks) {
    return DateTime::FromTicks(std::clamp<std::int64_t>(ticks, 0, lastTick));
}

/// How far the device's clocks are ahead of UTC at a moment.
TimeSpan ZoneOffset(DateTime utc) {
    const std::time_t seconds = utc.unixTime().ticks() / TimeSpan::ticksPerSecond;
    std::tm local{};
    ::localtime_r(&seconds, &local);
    return TimeSpan(local.tm_gmtoff * TimeSpan::ticksPerSecond);
}

void AppendOffset(std::string& out, TimeSpan offset, int letters) {
    out += offset < TimeSpan() ? '-' : '+';
    out += offset.ToString(letters == 1 ? "h" : letters == 2 ? "hh" : "hh:mm");
}

void AppendToken(std::string& out, DateTime time, const TimePattern::Token& token) {
    using namespace TimePattern;
    // Three or more letters ask for the name of a month or day, and for the whole year instead of
    // its last two digits.
    const bool isName = token.count() > 2;
    const auto name = [&](const auto& names, int index) {
        out += names[index].substr(0, token.nameLength());
    };
    switch (token.letter) {
        case 'y': return AppendField(out, isName ? time.year() : time.year() % 100, token);
        case 'M':
            if (isName) return name(monthNames, time.month() - 1);
            return AppendField(out, time.month(), token);
        case 'd':
            if (isName) return name(dayNames, static_cast<int>(time.dayOfWeek()));
            return AppendField(out, time.day(), token);
        case 'H': return AppendField(out, time.hour(), token);
        // Hours 0 and 12 both give 12, and 13 gives (13 + 11) % 12 + 1 = 1.
        case 'h': return AppendField(out, (time.hour() + 11) % 12 + 1, token);
        case 'm': return AppendField(out, time.minute(), token);
        case 's': return AppendField(out, time.second(), token);
        case 'f':
        case 'F': return AppendFraction(out, time.ticks(), token);
        case 't': return name(halfDayNames, time.hour() / 12);
        // The time is taken as local here, and its distance from UTC is the offset.
        case 'z': return AppendOffset(out, time - time.ToUtc(), token.count());
        // Writes nothing, as a DateTime does not know its zone.
        case 'K': return;
        default: out += token.text;
    }
}

}  // namespace

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second) {
    // DaysInMonth raises its own RangeError for a bad year or month, so the tick arithmetic below
    // sees only real dates.
    if (day < 1 || day > DaysInMonth(year, month)) {
        throw RangeError(Format("There is no day {0}-{1:D2}-{2:D2}", year, month, day));
    }
    if (std::min({hour, minute, second}) < 0 || hour > 23 || minute > 59 || second > 59) {
        throw RangeError(Format("There is no time {0}:{1:D2}:{2:D2}", hour, minute, second));
    }
    ticks_ = TicksAt(chrono::year(year) / month / day) + hour * TimeSpan::ticksPerHour +
             minute * TimeSpan::ticksPerMinute + second * TimeSpan::ticksPerSecond;
}

DateTime DateTime::FromTicks(std::int64_t ticks) {
    if (ticks < 0 || ticks > lastTick) throw RangeError("The date is outside the years 1 to 9999");
    DateTime time;
    time.ticks_ = ticks;
    return time;
}

DateTime DateTime::UtcNow() {
    using Ticks = chrono::duration<std::int64_t, std::ratio<1, TimeSpan::ticksPerSecond>>;
    const auto since1970 = chrono::system_clock::now().time_since_epoch();
    return FromUnixTime(TimeSpan(chrono::duration_cast<Ticks>(since1970).count()));
}

int DateTime::DaysInMonth(int year, int month) {
    if (year < 1 || year > lastYear || month < 1 || month > 12) {
        throw RangeError(Format("There is no month {0}-{1:D2}", year, month));
    }
    return static_cast<int>(
        static_cast<unsigned>((chrono::year(year) / month / chrono::last).day()));
}

chrono::year_month_day DateTime::calendarDate() const {
    return firstDay + chrono::days(ticks_ / TimeSpan::ticksPerDay);
}

DayOfWeek DateTime::dayOfWeek() const {
    // The cast holds because c_encoding counts from Sunday as 0, in the order of the enum.
    return static_cast<DayOfWeek>(chrono::weekday(calendarDate()).c_encoding());
}

DateTime DateTime::AddMonths(int months) const {
    // Counts months from year 0. For 31 January 2024 and one month, 2024 * 12 + 0 + 1 = 24289
    // gives year 2024 and month 2, and the day drops to 29. A result before year 1 has a year
    // below 1, which DaysInMonth rejects.
    const auto index = std::int64_t{year()} * 12 + month() - 1 + months;
    const auto newYear = static_cast<int>(index / 12);
    const auto newMonth = static_cast<int>(index % 12) + 1;
    return DateTime(newYear, newMonth, std::min(day(), DaysInMonth(newYear, newMonth))) +
           timeOfDay();
}

DateTime DateTime::ToLocal() const {
    return Clamped(ticks_ + ZoneOffset(*this).ticks());
}

DateTime DateTime::ToUtc() const {
    // The offset depends on the answer, and a first guess settles which one is in force.
    const auto guess = Clamped(ticks_ - ZoneOffset(*this).ticks());
    return Clamped(ticks_ - ZoneOffset(guess).ticks());
}

std::string DateTime::ToString(std::string_view pattern) const {
    std::string out;
    for (auto rest = TimePattern::Expand(pattern); !rest.empty();) {
        AppendToken(out, *this, TimePattern::Take(rest));
    }
    return out;
}

Value DataForm<DateTime>::Write(DateTime time) {
    // T is no field letter and stands for itself. A whole second loses both its fraction and the
    // point.
    return time.ToString("yyyy-MM-ddTHH:mm:ss.FFFFFFF");
}

DateTime DataForm<DateTime>::Read(const Value& data) {
    return data.isNull() ? DateTime() : DateTime::Parse(FromData<std::string>(data));
}

}  // namespace Orvane
