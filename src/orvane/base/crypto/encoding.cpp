#include "orvane/base/crypto/encoding.h"

#include <algorithm>
#include <iterator>

#include <boost/algorithm/hex.hpp>

#include "orvane/base/crypto/openssl.h"

namespace Orvane {
using namespace OpenSsl;

std::string Base64::Encode(std::string_view bytes) {
    std::string text((bytes.size() + 2) / 3 * 4, '\0');
    EVP_EncodeBlock(Out(text), In(bytes), Length(bytes));
    return text;
}

std::optional<std::string> Base64::TryDecode(std::string_view text) {
    std::string digits(text);
    std::erase_if(digits, [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; });

    // The library's decoder lets misplaced padding and some trailing characters pass.
    const auto padding = std::ranges::find_if_not(digits, [](char c) {
        return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '/' && c <= '9') ||
               c == '+';
    });
    const std::string_view tail(padding, digits.end());
    if (digits.size() % 4 != 0 || !std::string_view("==").starts_with(tail)) return std::nullopt;

    std::string bytes(digits.size() / 4 * 3, '\0');
    EVP_DecodeBlock(Out(bytes), In(digits), Length(digits));
    bytes.resize(bytes.size() - tail.size());
    return bytes;
}

std::string Base64::Decode(std::string_view text) {
    auto bytes = TryDecode(text);
    if (!bytes) throw FormatError("The text is not Base64");
    return std::move(*bytes);
}

std::string Hex::Encode(std::string_view bytes) {
    std::string text;
    text.reserve(2 * bytes.size());
    boost::algorithm::hex_lower(bytes, std::back_inserter(text));
    return text;
}

std::string Hex::Decode(std::string_view text) {
    try {
        return boost::algorithm::unhex(std::string(text));
    } catch (const boost::algorithm::hex_decode_error&) {
        throw FormatError("The text is not hexadecimal");
    }
}

}  // namespace Orvane
