/*
 * Decodes and encodes UTF-8 by way of utf8proc, and converts it to and from 16-bit units. Take
 * removes at least one byte even from malformed input, so a loop that calls it until the view is
 * empty always ends. ToUnits and CountUnits read through TakeLeniently instead, so that the lone
 * surrogates FromUnits writes can be read back. Clusters are found with utf8proc's stateful break
 * test, which must see the characters in order.
 */
#include "orvane/base/text/utf8.h"

#include <array>

#include <utf8proc.h>

namespace Orvane::Utf8 {
namespace {

constexpr char32_t firstHigh = 0xD800;
constexpr char32_t firstLow = 0xDC00;
constexpr char32_t firstPaired = 0x10000;

bool IsHalf(char32_t unit, char32_t first) {
    return unit >= first && unit < first + 0x400;
}

unsigned Byte(std::string_view bytes, std::size_t at) {
    return static_cast<unsigned char>(bytes[at]);
}

/// As Take, but reads the three bytes of half a surrogate pair too.
char32_t TakeLeniently(std::string_view& text) {
    // Surrogates have the form 0xED, 0xA0 to 0xBF, 0x80 to 0xBF, which Take rejects. ED A0 80
    // gives 0xD000 | 0x800 | 0 = 0xD800.
    if (text.size() < 3 || Byte(text, 0) != 0xED || Byte(text, 1) >> 5 != 0b101 ||
        Byte(text, 2) >> 6 != 0b10) {
        return Take(text);
    }
    const char32_t half = 0xD000 | (Byte(text, 1) & 0x3F) << 6 | (Byte(text, 2) & 0x3F);
    text.remove_prefix(3);
    return half;
}

}  // namespace

char32_t Take(std::string_view& text) {
    utf8proc_int32_t character = 0;
    const auto size = utf8proc_iterate(reinterpret_cast<const utf8proc_uint8_t*>(text.data()),
                                       std::ssize(text), &character);
    // The size is negative for a malformed sequence. Then a single byte goes, and the next call
    // tries again from the byte after it.
    text.remove_prefix(size > 0 ? size : 1);
    return size > 0 ? character : replacement;
}

void Append(std::string& text, char32_t character) {
    std::array<char, 4> bytes;
    // Surrogates are encoded in three bytes here, which FromUnits relies on. A value above
    // 0x10FFFF has size 0 and adds nothing.
    const auto size = utf8proc_encode_char(static_cast<utf8proc_int32_t>(character),
                                           reinterpret_cast<utf8proc_uint8_t*>(bytes.data()));
    text.append(bytes.data(), size);
}

std::u32string ToCharacters(std::string_view text) {
    std::u32string characters;
    characters.reserve(text.size());
    while (!text.empty()) characters += Take(text);
    return characters;
}

std::string FromCharacters(std::u32string_view characters) {
    std::string text;
    for (const char32_t character : characters) Append(text, character);
    return text;
}

std::u16string ToUnits(std::string_view text) {
    std::u16string units;
    units.reserve(text.size());
    while (!text.empty()) {
        const char32_t character = TakeLeniently(text);
        if (character < firstPaired) {
            units += static_cast<char16_t>(character);
        } else {
            // U+1F600 less 0x10000 is 0xF600, which gives 0xD800 + 0x3D and 0xDC00 + 0x200, the
            // units D83D DE00.
            units += static_cast<char16_t>(firstHigh + (character - firstPaired) / 0x400);
            units += static_cast<char16_t>(firstLow + (character - firstPaired) % 0x400);
        }
    }
    return units;
}

std::string FromUnits(std::u16string_view units) {
    std::string text;
    for (std::size_t at = 0; at < units.size(); ++at) {
        char32_t character = units[at];
        const bool last = at + 1 == units.size();
        // Only a first half directly followed by a second half is joined, and ++at then steps over
        // the second. Any other half goes to Append alone.
        if (IsHalf(character, firstHigh) && !last && IsHalf(units[at + 1], firstLow)) {
            character = firstPaired + (character - firstHigh) * 0x400 + (units[++at] - firstLow);
        }
        Append(text, character);
    }
    return text;
}

std::size_t CountUnits(std::string_view text) {
    std::size_t count = 0;
    while (!text.empty()) count += TakeLeniently(text) < firstPaired ? 1 : 2;
    return count;
}

// Each byte that Take rejects becomes a replacement of three bytes, so the text can outgrow the
// room reserved. A lone surrogate becomes three replacements.
std::string Repaired(std::string_view bytes) {
    std::string text;
    text.reserve(bytes.size());
    while (!bytes.empty()) {
        if (Byte(bytes, 0) < 0x80) {
            text += bytes.front();
            bytes.remove_prefix(1);
        } else {
            Append(text, Take(bytes));
        }
    }
    return text;
}

bool IsValid(std::string_view text) {
    utf8proc_int32_t character = 0;
    while (!text.empty()) {
        const auto size = utf8proc_iterate(reinterpret_cast<const utf8proc_uint8_t*>(text.data()),
                                           std::ssize(text), &character);
        if (size <= 0) return false;
        text.remove_prefix(size);
    }
    return true;
}

std::string FromFileBytes(std::string_view bytes) {
    if (bytes.starts_with(byteOrderMark)) return Repaired(bytes.substr(byteOrderMark.size()));
    const bool bigEndian = bytes.starts_with("\xFE\xFF");
    if (!bigEndian && !bytes.starts_with("\xFF\xFE")) return Repaired(bytes);

    std::u16string units;
    for (std::size_t at = 2; at + 1 < bytes.size(); at += 2) {
        const auto first = Byte(bytes, at);
        const auto second = Byte(bytes, at + 1);
        units += static_cast<char16_t>(bigEndian ? first << 8 | second : second << 8 | first);
    }
    // A half without its partner is still there as three bytes after FromUnits, and Repaired
    // replaces it.
    return Repaired(FromUnits(units));
}

std::string_view TakeCluster(std::string_view& text) {
    const auto whole = text;
    // As in FindClusterStarts, from the first character on.
    utf8proc_int32_t state = 0;
    // `rest` looks one character ahead. `text` moves on only when that character joins the
    // cluster, so the start of the next cluster is left for the caller.
    for (auto previous = Take(text); !text.empty();) {
        auto rest = text;
        const auto next = Take(rest);
        if (utf8proc_grapheme_break_stateful(static_cast<utf8proc_int32_t>(previous),
                                             static_cast<utf8proc_int32_t>(next), &state)) {
            break;
        }
        previous = next;
        text = rest;
    }
    return whole.substr(0, whole.size() - text.size());
}

void FindClusterStarts(std::u32string_view characters, std::vector<bool>& starts) {
    starts.assign(characters.size(), true);
    // The state carries what joined emoji and pairs of flags need to know of the characters before.
    utf8proc_int32_t state = 0;
    for (std::size_t at = 1; at < characters.size(); ++at) {
        starts[at] =
            utf8proc_grapheme_break_stateful(static_cast<utf8proc_int32_t>(characters[at - 1]),
                                             static_cast<utf8proc_int32_t>(characters[at]), &state);
    }
}

std::string_view Shortened(std::string_view text, std::size_t size) {
    if (text.size() <= size) return text;
    // The characters that begin within `size` bytes; the last of them may reach beyond.
    std::u32string characters;
    std::vector<std::size_t> offsets;
    // Ends before `rest` is empty, because the text is longer than `size`. A character that begins
    // exactly at `size` is included, since the cut may fall right before it.
    for (auto rest = text; text.size() - rest.size() <= size;) {
        offsets.push_back(text.size() - rest.size());
        characters += Take(rest);
    }
    std::vector<bool> starts;
    FindClusterStarts(characters, starts);
    // For "abe" plus a two-byte combining accent and a size of 4, the offsets are 0, 1, 2 and 3.
    // The accent starts no cluster, so the cut goes back to 2 and leaves "ab". If it goes back to
    // 0, the last offset is used, which splits the cluster but no code point.
    auto cut = offsets.size() - 1;
    while (cut > 0 && !starts[cut]) --cut;
    return text.substr(0, offsets[cut > 0 ? cut : offsets.size() - 1]);
}

bool IsDigit(char32_t character) {
    return utf8proc_category(static_cast<utf8proc_int32_t>(character)) == UTF8PROC_CATEGORY_ND;
}

}  // namespace Orvane::Utf8
