// The inner workings of AppendNumber.
#pragma once

#include <string>
#include <string_view>

namespace Orvane::Detail {

/// A finite number as decimal digits: 0.`digits` times ten to the power of `point`.
struct NumberDigits {
    /// Without zeros at either end, so zero has none.
    std::string digits;
    int point = 0;
    /// Never for zero.
    bool isNegative = false;

    /// From what std::to_chars writes.
    static NumberDigits Parse(std::string_view text);

    int count() const { return static_cast<int>(digits.size()); }
    /// The digit that counts ten to the power of `place`.
    char At(int place) const;

    /// Multiplies by a power of ten.
    void Shift(int places);
    void RoundToDigits(int significant);
    void RoundToDecimals(int decimals) { RoundToDigits(point + decimals); }
};

/// "E+05" and the like, with a "+" only when asked for.
void AppendExponent(std::string& out, char letter, int exponent, bool showsPlus, int minDigits);

/// Writes the number by a picture made of "0", "#", ".", ",", "%", "E+0" and literal text, with up
/// to three sections between ";" for positive, negative and zero.
void AppendPicture(std::string& out, const NumberDigits& number, std::string_view picture);

}  // namespace Orvane::Detail
