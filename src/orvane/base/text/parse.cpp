/*
 * Reads fractions and flags from text, giving nothing for input that is not wholly a value.
 */
#include "orvane/base/text/parse.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "orvane/base/text/strings.h"

namespace Orvane {

std::string_view Detail::BareNumber(std::string_view text) {
    text = Strings::Trim(text);
    // The plus of "+-5" stays, so that the text is refused and not read as -5.
    if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
    return text;
}

template <std::floating_point T>
std::optional<T> ParseNumber(std::string_view text) {
    text = Detail::BareNumber(text);
    const auto magnitude = text.substr(text.starts_with('-') ? 1 : 0);
    const bool named = magnitude == "NaN" || magnitude == "Infinity";
    // std::from_chars knows other spellings such as "inf", so only these two names may pass.
    if (!named && magnitude.find_first_of(".0123456789") != 0) return std::nullopt;

    // Commas are dropped from the whole part only: "1,234.5" is 1234.5, while "1.2,3" is refused.
    const auto whole = text.substr(0, text.find_first_of(".eE"));
    std::string digits(whole);
    std::erase(digits, ',');
    digits += text.substr(whole.size());

    const char* first = digits.data();
    const char* last = first + digits.size();
    T number{};
    const auto [end, error] = std::from_chars(first, last, number);
    if (end != last) return std::nullopt;
    if (error == std::errc()) return number;

    // Out of range can mean too small or too large. The wider type tells which: as a float,
    // "1e-50" gives 0 and "1e39" gives nothing.
    long double wide = 0;
    const bool tiny = std::from_chars(first, last, wide).ec == std::errc() && std::abs(wide) < 1;
    return tiny ? std::optional<T>(0) : std::nullopt;
}

template std::optional<float> ParseNumber<float>(std::string_view);
template std::optional<double> ParseNumber<double>(std::string_view);

std::optional<bool> ParseFlag(std::string_view text) {
    const auto word = Strings::ToLower(Strings::Trim(text));
    if (word != "true" && word != "false") return std::nullopt;
    return word == "true";
}

}  // namespace Orvane
