// Dates and timestamps as text. Patterns are those of DateTime::ToString.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "orvane/base/crypto/encoding.h"
#include "orvane/base/time/date_time.h"

namespace Orvane::Core {

namespace DateTimeExtender {

inline std::string DateTimeToString(DateTime time, std::string_view format = {}) {
    return time.ToString(format);
}

inline std::string DateTimeToBase64String(DateTime time) {
    return Base64::Encode(time.ToString());
}

}  // namespace DateTimeExtender

/// A timestamp counts from 1970 in UTC, and is written in local time.
namespace LongExtender {

inline std::string ToDataTimeByMilliseconds(std::int64_t timestamp, std::string_view format) {
    const auto since1970 = TimeSpan::FromMilliseconds(static_cast<double>(timestamp));
    return DateTime::FromUnixTime(since1970).ToLocal().ToString(format);
}

inline std::string ToDataTimeBySeconds(std::int64_t timestamp, std::string_view format) {
    const auto since1970 = TimeSpan::FromSeconds(static_cast<double>(timestamp));
    return DateTime::FromUnixTime(since1970).ToLocal().ToString(format);
}

}  // namespace LongExtender
}  // namespace Orvane::Core
