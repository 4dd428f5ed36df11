/*
 * Decides from two neighbouring characters alone whether a line may end between them, by testing
 * spaces first, then hyphens, then the wide scripts with their opening and closing marks.
 */
#include "orvane/engine/text/line_breaks.h"

#include <string_view>

namespace Orvane {
namespace {

constexpr std::u32string_view neverFirst =
    U"!%),.:;?]}’”…、。々〉》」』】〕〗・ー！％），．：；？］｝～"
    U"ぁぃぅぇぉっゃゅょゎゝゞァィゥェォッャュョヮヵヶヽヾ";
constexpr std::u32string_view neverLast = U"([{¡¿‘“〈《「『【〔〖（［｛";

bool IsHangul(char32_t c) {
    return (c >= 0x3130 && c <= 0x318F) || (c >= 0xAC00 && c <= 0xD7AF);
}

bool BreaksAround(char32_t c) {
    return IsWide(c) && !IsHangul(c);
}

}  // namespace

bool IsBreakingSpace(char32_t character) {
    return character == ' ' || character == '\t' || character == 0x200B || character == 0x3000;
}

bool IsWide(char32_t c) {
    return c >= 0x2E80 && (c <= 0x9FFF || IsHangul(c) || (c >= 0xF900 && c <= 0xFAFF) ||
                           (c >= 0xFF00 && c <= 0xFFEF) || (c >= 0x20000 && c <= 0x3FFFF));
}

bool CanBreakBetween(char32_t before, char32_t after) {
    // A run of spaces stays with the word before it, so the break comes after the last one.
    if (IsBreakingSpace(after)) return false;
    if (IsBreakingSpace(before)) return true;
    // A minus sign keeps its number: "-5" stays whole, while "well-known" may break after the
    // hyphen.
    if (before == '-') return after < '0' || after > '9';
    return (BreaksAround(before) || BreaksAround(after)) &&
           neverFirst.find(after) == neverFirst.npos && neverLast.find(before) == neverLast.npos;
}

}  // namespace Orvane
