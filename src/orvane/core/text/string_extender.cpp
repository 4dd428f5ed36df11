/*
 * Tests, cuts, joins and re-encodes text and file paths, holding no state between calls but one
 * compiled pattern. Results are owned strings and not views, so they may outlive the text passed
 * in. Most path functions go through GetFileNameWithSuffix first, so that a dot in a folder name
 * is not taken for the start of a suffix. RemoveSuffix cuts at the first dot, while GetExtension
 * and IsFileNameSameWith look for the last one. The encoding, digest, cipher and compression
 * functions at the end hand their work to the base and core libraries.
 */
#include "orvane/core/text/string_extender.h"

#include <re2/re2.h>

#include "orvane/base/crypto/digest.h"
#include "orvane/base/crypto/encoding.h"
#include "orvane/base/text/strings.h"
#include "orvane/base/text/utf8.h"
#include "orvane/core/compression/compress_util.h"
#include "orvane/core/logging/log_util.h"
#include "orvane/core/security/ciphers.h"

namespace Orvane::Core::StringExtender {

bool IsBase64String(std::string_view text) {
    return Base64::TryDecode(text).has_value();
}

bool IsFileNameWithExtension(std::string_view text) {
    // Compiled on first use and then shared by later calls. FullMatch needs the whole text to fit,
    // so "a.txt" passes, but "a.b.txt" and "my-file.txt" do not.
    static const LazyRE2 fileName{R"(\w+\.\w+)"};
    return RE2::FullMatch(text, *fileName);
}

bool IsFileNameSameWith(std::string_view path1, std::string_view path2) {
    const auto stem = [](std::string_view path) {
        const auto name = GetFileNameWithSuffix(path);
        // Without a dot rfind gives npos, and substr then keeps the whole name. "x/a.tar.gz" and
        // "y/A.TAR.zip" both come down to "a.tar" but for their case, and so count as the same.
        return name.substr(0, name.rfind('.'));
    };
    return Strings::EqualsIgnoringCase(stem(path1), stem(path2));
}

std::string RemoveSuffix(std::string_view text) {
    // "a.tar.gz" gives "a", ".txt" gives an empty text, and a text without a dot comes back whole.
    return std::string(text.substr(0, text.find('.')));
}

std::string WithOutSuffix(std::string_view text) {
    return RemoveSuffix(text);
}

std::string GetFileNameWithSuffix(std::string_view path) {
    // With no separator find_last_of gives npos, and adding 1 wraps it to 0, so the whole path is
    // the name. A path that ends in a separator gives an empty name.
    return std::string(path.substr(path.find_last_of("/\\") + 1));
}

std::string GetFileNameWithOutSuffix(std::string_view path) {
    return RemoveSuffix(GetFileNameWithSuffix(path));
}

std::optional<std::string> GetExtension(std::string_view text) {
    if (text.empty()) {
        LogUtil::LogError("StringExtender", "字符串不能为空！");
        return std::nullopt;
    }
    const auto name = GetFileNameWithSuffix(text);
    const auto dot = name.rfind('.');
    // "a.tar.gz" gives ".gz" and "v1.2/readme" gives an empty text. A name that ends in a dot
    // counts as having no extension, so a lone "." is never returned.
    return dot == name.npos || name.ends_with('.') ? "" : name.substr(dot);
}

std::optional<std::string> GetFolderNameByLevel(std::string_view path, int level,
                                                bool searchFromRight) {
    if (level < 1) throw RangeError(Format("A path has no level {0}", level));
    // Backslashes become slashes first, so both styles of path split alike. The file name is a
    // level too: in "a/b/c.txt" level 1 is "a" from the left and "c.txt" from the right.
    const auto pieces = Strings::Split(Strings::Replace(path, "\\", "/"), '/');
    if (std::ssize(pieces) < level) return std::nullopt;
    return pieces[searchFromRight ? pieces.size() - level : level - 1];
}

std::string CutStringByte(std::string_view text, int len) {
    std::u32string characters;
    std::vector<std::size_t> offsets;
    // Take shortens `rest` by one character, so the difference of the sizes is the byte offset at
    // which that character begins.
    for (auto rest = text; !rest.empty();) {
        offsets.push_back(text.size() - rest.size());
        characters += Utf8::Take(rest);
    }
    // What the reader sees as one character, such as a letter and its accent, a flag or a character
    // of two units, is kept or dropped whole.
    std::vector<bool> starts;
    Utf8::FindClusterStarts(characters, starts);
    int width = 0;
    for (std::size_t at = 0, cut = 0; at < characters.size(); ++at) {
        if (starts[at]) cut = offsets[at];
        width += characters[at] < 0x80 ? 1 : characters[at] < 0x10000 ? 2 : 4;
        // The character that brings the width up to `len` is dropped with its whole cluster,
        // because `cut` stays at the start of that cluster. For "abcd" and 3, the "c" reaches 3
        // and "ab" is returned; a `len` of 0 or less gives an empty text.
        if (width >= len) return std::string(text.substr(0, cut));
    }
    return std::string(text);
}

std::optional<std::string> RemoveHttp(std::string_view url) {
    if (!Strings::Contains(url, "http")) return std::nullopt;
    return Strings::Replace(url, Strings::Contains(url, "https") ? "https://" : "http://", "");
}

std::vector<std::string> MergeStringArrays(const std::vector<std::vector<std::string>>& arrays) {
    std::vector<std::string> merged;
    for (const auto& array : arrays) merged.insert(merged.end(), array.begin(), array.end());
    return merged;
}

// Works on its own copy of the array, so the caller's stays as it was. Every equal element goes,
// not just the first, and the rest keep their order.
std::vector<std::string> RemoveItemFromArray(std::vector<std::string> array,
                                             std::string_view item) {
    std::erase(array, item);
    return array;
}

std::vector<std::string> RemoveItemFromArray(std::vector<std::string> array,
                                             const std::vector<std::string>& items) {
    for (const auto& item : items) std::erase(array, item);
    return array;
}

std::vector<std::string> ToListWithSeparator(std::string_view text, std::string_view separator) {
    return Strings::Split(text, separator);
}

std::string ToBase64String(std::string_view text) {
    return Base64::Encode(text);
}

std::string Base64StringToString(std::string_view base64) {
    // Decoded bytes may be anything, not just UTF-8, so they are repaired before they are handed
    // on as text.
    return Utf8::Repaired(Base64::Decode(base64));
}

DateTime Base64StringToDateTime(std::string_view base64, std::string_view format) {
    return DateTime::ParseExact(Base64StringToString(base64), format);
}

std::string ToMd5(std::string_view text) {
    return Hex::Encode(Digest::Of(DigestKind::Md5, text));
}

std::string Encrypt(std::string_view text, std::string_view key) {
    return AESUtil::AesEncrypt(text, key);
}

std::string Decrypt(std::string_view text, std::string_view key) {
    return AESUtil::AesDecrypt(text, key);
}

std::string Decompress(std::string_view text) {
    return CompressUtil::DecompressString(text);
}

}  // namespace Orvane::Core::StringExtender
