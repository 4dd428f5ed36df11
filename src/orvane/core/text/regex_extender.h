#pragma once

#include <string>
#include <string_view>

namespace Orvane::Core::RegexExtender {

/// With an ASCII digit.
bool IsStartWithNumber(std::string_view text);

/// For these two, the decimal digits of every script count.
std::string RemoveNumber(std::string_view text);
std::string RemoveNotNumber(std::string_view text);

}  // namespace Orvane::Core::RegexExtender
