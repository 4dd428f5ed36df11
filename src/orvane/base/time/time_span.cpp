/*
 * Keeps a span as one signed 64-bit tick count. The FromDays family goes through From, and a
 * result outside 64 bits raises a RangeError instead of wrapping. Without a pattern, ToString
 * builds its text by calling itself with explicit patterns.
 */
#include "orvane/base/time/time_span.h"

#include <cmath>

#include "orvane/base/reflection/data_mapping.h"
#include "orvane/base/time/time_pattern.h"

namespace Orvane {
namespace {

constexpr auto tooLong = "The span of time is too long";

}  // namespace

TimeSpan TimeSpan::From(double count, std::int64_t unit) {
    // A double has too few bits to count the ticks of more than 28 years exactly.
    const auto ticks = std::round(static_cast<long double>(count) * unit);
    // A NaN fails every comparison and would slip past the magnitude test, so it is asked for by
    // itself. 2^63 is the first count that 64 signed bits cannot hold.
    if (std::isnan(ticks) || std::abs(ticks) >= 0x1p63L) throw RangeError(tooLong);
    return TimeSpan(static_cast<std::int64_t>(ticks));
}

TimeSpan TimeSpan::operator+(TimeSpan other) const {
    // The parameter is a copy, so it can take the sum; on overflow the wrapped value is dropped
    // with it.
    if (__builtin_add_overflow(ticks_, other.ticks_, &other.ticks_)) throw RangeError(tooLong);
    return other;
}

TimeSpan TimeSpan::operator-(TimeSpan other) const {
    if (__builtin_sub_overflow(ticks_, other.ticks_, &other.ticks_)) throw RangeError(tooLong);
    return other;
}

std::string TimeSpan::ToString(std::string_view pattern) const {
    if (pattern.empty() || pattern == "c") {
        // The fields show magnitudes, so the sign is written once in front: -15,000,000 ticks give
        // "-", "00:00:01" and ".5000000".
        return Format("{0}{1}{2}", ticks_ < 0 ? "-" : "",
                      ToString(days() != 0 ? "d.hh:mm:ss" : "hh:mm:ss"),
                      ticks_ % ticksPerSecond != 0 ? ToString(".fffffff") : "");
    }
    std::string out;
    while (!pattern.empty()) {
        switch (const auto token = TimePattern::Take(pattern); token.letter) {
            case '\0': out += token.text; break;
            case 'd': AppendField(out, days(), token); break;
            case 'h': AppendField(out, hours(), token); break;
            case 'm': AppendField(out, minutes(), token); break;
            case 's': AppendField(out, seconds(), token); break;
            case 'f':
            case 'F': AppendFraction(out, ticks_, token); break;
            default: throw FormatError(Format("A span of time has no \"{0}\"", token.text));
        }
    }
    return out;
}

Value DataForm<TimeSpan>::Write(TimeSpan span) {
    return ToData(span.ticks());
}

TimeSpan DataForm<TimeSpan>::Read(const Value& data) {
    return TimeSpan(FromData<std::int64_t>(data));
}

}  // namespace Orvane
