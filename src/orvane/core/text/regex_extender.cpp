/*
 * Tests text for a leading digit, and removes either its digits or everything else, by filtering
 * characters rather than by regular expressions.
 */
#include "orvane/core/text/regex_extender.h"

#include <functional>

#include "orvane/base/text/strings.h"
#include "orvane/base/text/utf8.h"

namespace Orvane::Core::RegexExtender {
namespace {

std::string Without(std::string_view text, const auto& isUnwanted) {
    // Erasing whole characters instead of bytes keeps multi-byte sequences from being cut apart.
    auto characters = Utf8::ToCharacters(text);
    std::erase_if(characters, isUnwanted);
    return Utf8::FromCharacters(characters);
}

}  // namespace

bool IsStartWithNumber(std::string_view text) {
    // The empty check comes first because front() on an empty view is undefined.
    return !text.empty() && Strings::IsDigit(text.front());
}

std::string RemoveNumber(std::string_view text) {
    return Without(text, &Utf8::IsDigit);
}

std::string RemoveNotNumber(std::string_view text) {
    return Without(text, std::not_fn(Utf8::IsDigit));
}

}  // namespace Orvane::Core::RegexExtender
