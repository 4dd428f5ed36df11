#pragma once

#include <compare>
#include <cstdint>
#include <string>
#include <string_view>

#include "orvane/base/reflection/reflect.h"

namespace Orvane {

/// A signed length of time, in ticks of 100 nanoseconds. A result that does not fit raises a
/// RangeError.
class TimeSpan {
public:
    static constexpr std::int64_t ticksPerMillisecond = 10'000;
    static constexpr std::int64_t ticksPerSecond = 1000 * ticksPerMillisecond;
    static constexpr std::int64_t ticksPerMinute = 60 * ticksPerSecond;
    static constexpr std::int64_t ticksPerHour = 60 * ticksPerMinute;
    static constexpr std::int64_t ticksPerDay = 24 * ticksPerHour;

    constexpr TimeSpan() = default;
    constexpr explicit TimeSpan(std::int64_t ticks) : ticks_(ticks) {}

    static TimeSpan FromDays(double days) { return From(days, ticksPerDay); }
    static TimeSpan FromHours(double hours) { return From(hours, ticksPerHour); }
    static TimeSpan FromMinutes(double minutes) { return From(minutes, ticksPerMinute); }
    static TimeSpan FromSeconds(double seconds) { return From(seconds, ticksPerSecond); }
    static TimeSpan FromMilliseconds(double count) { return From(count, ticksPerMillisecond); }

    constexpr std::int64_t ticks() const { return ticks_; }

    /// The parts, each counted towards zero and with the sign of the whole.
    int days() const { return static_cast<int>(ticks_ / ticksPerDay); }
    int hours() const { return static_cast<int>(ticks_ / ticksPerHour % 24); }
    int minutes() const { return static_cast<int>(ticks_ / ticksPerMinute % 60); }
    int seconds() const { return static_cast<int>(ticks_ / ticksPerSecond % 60); }
    int milliseconds() const { return static_cast<int>(ticks_ / ticksPerMillisecond % 1000); }

    double totalDays() const { return static_cast<double>(ticks_) / ticksPerDay; }
    double totalHours() const { return static_cast<double>(ticks_) / ticksPerHour; }
    double totalMinutes() const { return static_cast<double>(ticks_) / ticksPerMinute; }
    double totalSeconds() const { return static_cast<double>(ticks_) / ticksPerSecond; }
    double totalMilliseconds() const { return static_cast<double>(ticks_) / ticksPerMillisecond; }

    /// "[-][d.]hh:mm:ss[.fffffff]", or the magnitude by a pattern of d, h, m, s, f and F.
    std::string ToString(std::string_view pattern = {}) const;

    TimeSpan operator+(TimeSpan other) const;
    TimeSpan operator-(TimeSpan other) const;
    TimeSpan operator-() const { return TimeSpan() - *this; }
    auto operator<=>(const TimeSpan&) const = default;

private:
    static TimeSpan From(double count, std::int64_t unit);

    std::int64_t ticks_ = 0;
};

/// The ticks.
template <>
struct DataForm<TimeSpan> {
    static Value Write(TimeSpan span);
    static TimeSpan Read(const Value& data);
};

}  // namespace Orvane
