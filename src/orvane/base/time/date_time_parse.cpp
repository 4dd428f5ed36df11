/*
 * Reads dates from text by way of patterns. DateReader eats the text from the front, one pattern
 * token at a time, and gathers fields that Finish then checks and combines. TryParse tries the
 * usual dates, then the usual times, then a zone, while ParseExact follows a single pattern. A
 * failed Read leaves the reader partly advanced, so ReadAny works on a copy and the other callers
 * give up.
 */
#include <algorithm>
#include <span>

#include "orvane/base/text/strings.h"
#include "orvane/base/time/date_time.h"
#include "orvane/base/time/time_pattern.h"

namespace Orvane {
namespace {
using namespace TimePattern;

constexpr std::array usualDates{"yyyy-M-d",     "yyyy/M/d",           "yyyy.M.d",
                                "yyyy年M月d日", "M/d/yyyy",           "M-d-yyyy",
                                "MMMM d, yyyy", "dddd, MMMM d, yyyy", "MMM d, yyyy",
                                "d MMMM yyyy",  "ddd, d MMM yyyy",    "d MMM yyyy"};
// The order matters. The forms with a half of the day come first, or "H:m:s.FFFFFFF" would fit
// "8:00:00 AM" and leave "AM" over; "H:m" comes last, or it would leave the seconds over.
constexpr std::array usualTimes{"h:m:s tt", "h:m tt", "H:m:s.FFFFFFF", "H:m"};

/// Gathers the fields of a date while it eats a text. A copy is a point to go back to.
class DateReader {
public:
    explicit DateReader(std::string_view text) : rest_(text) {}

    bool Read(std::string_view pattern) {
        while (!pattern.empty()) {
            const auto token = Take(pattern);
            // The point before an F fraction may be missing, so "8:00:05" fits "H:m:s.FFFFFFF".
            const bool isOptionalPoint = token.text == "." && pattern.starts_with('F');
            if (!Read(token) && !isOptionalPoint) return false;
        }
        return true;
    }

    /// By the first pattern that fits; with none, nothing is eaten.
    bool ReadAny(std::span<const char* const> patterns) {
        for (const auto* pattern : patterns) {
            if (auto attempt = *this; attempt.Read(pattern)) {
                *this = attempt;
                return true;
            }
        }
        return false;
    }

    bool Skip(std::string_view literal) {
        if (!rest_.starts_with(literal)) return false;
        rest_.remove_prefix(literal.size());
        return true;
    }

    void SkipWhiteSpace() { rest_ = Strings::Trim(rest_); }

    /// Nothing when text is left over or there is no such date.
    std::optional<DateTime> Finish() const try {
        if (!rest_.empty() || (halfDay_ != unset && hour_ > 12)) return std::nullopt;
        // 12 AM gives 12 % 12 + 0 = 0, 12 PM gives 0 + 12 = 12, and 1 PM gives 13.
        const int hour = halfDay_ == unset ? hour_ : hour_ % 12 + 12 * halfDay_;
        // Built on a fixed day so that the constructor checks the clock fields; an hour of 25
        // raises the RangeError caught below.
        const auto time = DateTime(1, 1, 1, hour, minute_, second_) + TimeSpan(fraction_);
        const auto moment = Date() + time.timeOfDay();
        // A time at +02:00 is two hours ahead, so taking the offset away gives UTC, which then
        // becomes local time.
        return offset_ ? (moment - *offset_).ToLocal() : moment;
    } catch (const RangeError&) {
        return std::nullopt;
    }

private:
    static constexpr int unset = -1;

    DateTime Date() const {
        if (year_ == unset && month_ == unset && day_ == unset) return DateTime::Now().date();
        return {year_ == unset ? DateTime::Now().year() : year_, month_ == unset ? 1 : month_,
                day_ == unset ? 1 : day_};
    }

    bool Read(const Token& token) {
        const bool isName = token.count() > 2;
        // One letter reads one or two digits; two letters need exactly two.
        const auto field = [&](int& value) { return Number(value, std::min(token.count(), 2), 2); };
        int weekday = 0;
        switch (token.letter) {
            case 'y':
                // "yyyy" needs exactly four digits. The cap of nine keeps the number within an
                // int.
                if (isName) return Number(year_, std::min(token.count(), 9), 4);
                if (!field(year_)) return false;
                // 49 becomes 2049, and 50 becomes 1950.
                year_ += year_ < 50 ? 2000 : 1900;
                return true;
            case 'M': return isName ? Name(month_, monthNames, token, 1) : field(month_);
            // The weekday's name is eaten but goes no further; the date comes from the other
            // fields.
            case 'd': return isName ? Name(weekday, dayNames, token) : field(day_);
            case 'H':
            case 'h': return field(hour_);
            case 'm': return field(minute_);
            case 's': return field(second_);
            case 'f':
            case 'F': return Fraction(token);
            case 't': return Name(halfDay_, halfDayNames, token);
            case 'z': return Zone();
            case 'K': return rest_.empty() || Zone();
            default: return Skip(token.text);
        }
    }

    /// Reads at least `fewest` digits, and up to `most` if there are more.
    bool Number(int& value, int fewest, int most) {
        int count = 0;
        value = 0;
        for (; count < std::max(fewest, most) && NextIsDigit(); ++count) {
            value = 10 * value + (rest_.front() - '0');
            rest_.remove_prefix(1);
        }
        return count >= fewest;
    }

    bool NextIsDigit() const { return !rest_.empty() && Strings::IsDigit(rest_.front()); }

    bool Name(int& value, std::span<const std::string_view> names, const Token& token,
              int first = 0) {
        // The position in the list is the value. Months pass 1 as `first`, so January is 1.
        for (value = first; const auto fullName : names) {
            const auto name = fullName.substr(0, token.nameLength());
            const auto candidate = rest_.substr(0, name.size());
            if (Strings::EqualsIgnoringCase(candidate, name)) return Skip(candidate);
            ++value;
        }
        return false;
    }

    bool Fraction(const Token& token) {
        const auto before = rest_.size();
        // f needs exactly as many digits as it has letters, while F takes from none up to that
        // many.
        if (!Number(fraction_, token.letter == 'f' ? token.count() : 0, token.count()))
            return false;
        // Scales to ticks: "25" has two digits and is multiplied by ten five times, to 2500000.
        for (auto digits = before - rest_.size(); digits < fractionDigits; ++digits)
            fraction_ *= 10;
        // Servers often send nanoseconds.
        while (token.text == "FFFFFFF" && NextIsDigit()) rest_.remove_prefix(1);
        return true;
    }

    /// "Z", "GMT", "+8", "-0330", "UTC+08:00" and the like.
    bool Zone() {
        const bool isNamed = Skip("Z") || Skip("GMT") || Skip("UTC");
        offset_ = TimeSpan();
        const bool isWest = Skip("-");
        // Without a sign only a name will do, and the offset stays zero.
        if (!isWest && !Skip("+")) return isNamed;

        int hours = 0;
        int minutes = 0;
        // The hours are read first, then the colon, after which two digits are required. "-0330"
        // gives 3 and 30, so -210 minutes; "+8" gives 8 and 0.
        if (!Number(hours, 1, 2) || !Number(minutes, Skip(":") ? 2 : 0, 2)) return false;
        offset_ = TimeSpan::FromMinutes((isWest ? -1 : 1) * (60 * hours + minutes));
        return hours <= 14 && minutes < 60;
    }

    std::string_view rest_;
    int year_ = unset;
    int month_ = unset;
    int day_ = unset;
    int halfDay_ = unset;
    int hour_ = 0;
    int minute_ = 0;
    int second_ = 0;
    int fraction_ = 0;
    std::optional<TimeSpan> offset_;
};

}  // namespace

std::optional<DateTime> DateTime::TryParse(std::string_view text) {
    DateReader reader(Strings::Trim(text));
    const bool hasDate = reader.ReadAny(usualDates);
    // A time is required when there is no date, or when "T" follows the date. Otherwise a date
    // alone will do, and means its midnight.
    const bool needsTime = !hasDate || reader.Skip("T");
    reader.SkipWhiteSpace();
    if (!reader.ReadAny(usualTimes) && needsTime) return std::nullopt;
    reader.SkipWhiteSpace();
    return reader.Read("K") ? reader.Finish() : std::nullopt;
}

DateTime DateTime::Parse(std::string_view text) {
    if (const auto time = TryParse(text)) return *time;
    throw FormatError(Format("\"{0}\" is no date", text));
}

DateTime DateTime::ParseExact(std::string_view text, std::string_view pattern) {
    // The text is not trimmed, so the pattern must account for white space around it.
    DateReader reader(text);
    if (const auto time = reader.Read(Expand(pattern)) ? reader.Finish() : std::nullopt)
        return *time;
    throw FormatError(Format("\"{0}\" is no date of the form \"{1}\"", text, pattern));
}

}  // namespace Orvane
