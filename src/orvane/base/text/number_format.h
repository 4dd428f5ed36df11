#pragma once

#include <string>
#include <string_view>

namespace Orvane {

/// Writes an int32_t, int64_t, uint64_t, float or double by a pattern: none (the shortest text that
/// reads back as the same number), a letter of "CDEFGNPRX" with up to two digits, or a picture such
/// as "#,##0.00". Halves round away from zero. A letter that does not suit the number raises a
/// FormatError.
template <class T>
void AppendNumber(std::string& out, T number, std::string_view pattern);

}  // namespace Orvane
