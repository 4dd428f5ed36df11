#pragma once

#include <optional>
#include <string_view>

#include "orvane/base/errors.h"

namespace Orvane::Detail {

/// Removes from the front of a number or date pattern a quoted text, or a backslash and the
/// character after it, and gives what that stands for. Nothing when the pattern begins otherwise.
inline std::optional<std::string_view> TakeLiteral(std::string_view& pattern) {
    const char opener = pattern.front();
    const bool isEscape = opener == '\\';
    if (!isEscape && opener != '\'' && opener != '"') return std::nullopt;

    const auto last = isEscape ? 1 : pattern.find(opener, 1);
    if (last >= pattern.size()) throw FormatError("A pattern ends inside a quotation or an escape");
    const auto literal = pattern.substr(1, isEscape ? 1 : last - 1);
    pattern.remove_prefix(last + 1);
    return literal;
}

}  // namespace Orvane::Detail
