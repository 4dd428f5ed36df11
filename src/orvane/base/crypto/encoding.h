#pragma once

#include <optional>
#include <string>
#include <string_view>

/// RFC 4648, with "+", "/" and "=" padding.
namespace Orvane::Base64 {

std::string Encode(std::string_view bytes);
/// Blanks, tabs and line breaks may stand anywhere.
std::optional<std::string> TryDecode(std::string_view text);
/// Raises a FormatError where TryDecode gives nothing.
std::string Decode(std::string_view text);

}  // namespace Orvane::Base64

namespace Orvane::Hex {

/// Two lower-case digits for each byte.
std::string Encode(std::string_view bytes);
/// Reads either case. Raises a FormatError.
std::string Decode(std::string_view text);

}  // namespace Orvane::Hex
