#pragma once

#include <string>
#include <string_view>

#include "orvane/base/text/format.h"
#include "orvane/core/logging/log_util.h"

/// Builds a text straight from its values. A call that is refused is logged and gives the empty
/// text.
namespace Orvane::Core::OvString {

/// Needs at least two values.
template <class... Values>
std::string Concat(const Values&... values) {
    std::string text;
    if constexpr (sizeof...(values) >= 2) {
        (FormatArg(values).AppendTo(text), ...);
    } else {
        LogUtil::LogError("OvString", "拼接参数必须大于等于2");
    }
    return text;
}

/// As Format, but needs a format and at least one value.
template <class... Values>
std::string ConcatFormat(std::string_view format, const Values&... values) {
    if (sizeof...(values) > 0 && !format.empty()) return Format(format, values...);
    LogUtil::LogError("OvString", "格式化参数不能为空");
    return {};
}

}  // namespace Orvane::Core::OvString
