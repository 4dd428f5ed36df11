/*
 * Trims, splits, joins and re-cases UTF-8 text, with Replace built as Split followed by Join, and
 * both case functions and the comparison built on MapCase.
 */
#include "orvane/base/text/strings.h"

#include <algorithm>

#include <utf8proc.h>

#include "orvane/base/text/utf8.h"

namespace Orvane::Strings {
namespace {

// Maps one character at a time. The result may differ in length, so the room reserved is only an
// estimate, and a malformed byte comes out as the replacement character.
std::string MapCase(std::string_view text, decltype(utf8proc_tolower) map) {
    std::string mapped;
    mapped.reserve(text.size());
    while (!text.empty()) Utf8::Append(mapped, map(static_cast<int>(Utf8::Take(text))));
    return mapped;
}

}  // namespace

std::string_view Trim(std::string_view text, std::string_view characters) {
    // When the text holds nothing but `characters`, the first search gives npos and min removes
    // the whole text; the second then gives npos + 1, which is 0.
    text.remove_prefix(std::min(text.find_first_not_of(characters), text.size()));
    return text.substr(0, text.find_last_not_of(characters) + 1);
}

std::vector<std::string> Split(std::string_view text, std::string_view separator) {
    std::vector<std::string> pieces;
    while (!separator.empty()) {
        const auto end = text.find(separator);
        if (end == text.npos) break;
        pieces.emplace_back(text.substr(0, end));
        text.remove_prefix(end + separator.size());
    }
    pieces.emplace_back(text);
    return pieces;
}

std::vector<std::string> Split(std::string_view text, char separator) {
    return Split(text, std::string_view(&separator, 1));
}

std::string Replace(std::string_view text, std::string_view from, std::string_view to) {
    return Join(Split(text, from), to);
}

std::string ToLower(std::string_view text) {
    return MapCase(text, utf8proc_tolower);
}

std::string ToUpper(std::string_view text) {
    return MapCase(text, utf8proc_toupper);
}

bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
    return ToUpper(a) == ToUpper(b);
}

}  // namespace Orvane::Strings
