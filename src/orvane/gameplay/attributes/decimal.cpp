/*
 * Does decimal arithmetic on exact fractions of unbounded whole numbers. Parsing and each operator
 * build an Exact and end in its Rounded, which is the one place where digits are lost, the size is
 * checked and the stored form is settled. Comparison needs no rounding and works on the scaled
 * whole numbers directly.
 */
#include "orvane/gameplay/attributes/decimal.h"

#include <boost/multiprecision/cpp_int.hpp>

#include "orvane/base/errors.h"
#include "orvane/base/text/format.h"

namespace Orvane::AttributeKit {
namespace {

using Whole = boost::multiprecision::number<boost::multiprecision::cpp_int_backend<>,
                                            boost::multiprecision::et_off>;

constexpr int maxScale = 28;
constexpr int unitBits = 96;

Whole PowerOfTen(int exponent) {
    return pow(Whole(10), exponent);
}

}  // namespace

/// A fraction, in which nothing is lost before the one rounding.
struct Decimal::Exact {
    Whole over;
    // Negative after a division by a negative number; Rounded combines both signs. It must not be
    // zero.
    Whole under;

    static Exact Of(const Decimal& number) { return {number.units_, PowerOfTen(number.scale_)}; }

    Decimal Rounded() const {
        const Whole divisor = abs(under);
        // Tries the most decimals first and drops one at a time until the digits fit, rounding the
        // exact fraction anew each time, so no rounding builds on another. 100 / 3 does not fit
        // with 28 decimals and keeps 27.
        for (int scale = maxScale; scale >= 0; --scale) {
            Whole units;
            Whole rest;
            divide_qr(abs(over) * PowerOfTen(scale), divisor, units, rest);
            // On an exact half only odd units go up: 2 and a half stays 2, 3 and a half becomes 4.
            if (rest * 2 > divisor || (rest * 2 == divisor && bit_test(units, 0))) ++units;
            // Tested after the rounding, which may itself carry into one bit too many.
            if (units >> unitBits != 0) continue;

            Decimal number;
            number.units_ = static_cast<decltype(units_)>(units * over.sign() * under.sign());
            // The defaulted operator== compares units and scale, so equal numbers need one form:
            // 1.50 becomes 15 with scale 1, and zero ends with scale 0.
            for (number.scale_ = scale; number.scale_ > 0 && number.units_ % 10 == 0;
                 --number.scale_) {
                number.units_ /= 10;
            }
            return number;
        }
        throw OverflowError("The result is too large for a decimal");
    }
};

Decimal Decimal::Parse(std::string_view text) {
    const bool isNegative = text.starts_with('-');
    Exact number{0, 1};
    bool hasPoint = false;
    bool hasDigit = false;
    for (const char letter : text.substr(isNegative ? 1 : 0)) {
        if (letter == '.' && !std::exchange(hasPoint, true)) continue;
        // Turns false at the first character that does not belong, a second point included, so
        // "1.2.3" fails while "5." and ".5" pass.
        hasDigit = letter >= '0' && letter <= '9';
        if (!hasDigit) break;
        number.over = number.over * 10 + (letter - '0');
        if (hasPoint) number.under *= 10;
    }
    if (!hasDigit) throw FormatError(Format("\"{0}\" is no decimal", text));
    if (isNegative) number.over = -number.over;
    return number.Rounded();
}

Decimal Decimal::operator+(const Decimal& other) const {
    const auto a = Exact::Of(*this);
    const auto b = Exact::Of(other);
    return Exact{a.over * b.under + b.over * a.under, a.under * b.under}.Rounded();
}

Decimal Decimal::operator-(const Decimal& other) const {
    auto negated = other;
    negated.units_ = -other.units_;
    return *this + negated;
}

Decimal Decimal::operator*(const Decimal& other) const {
    // Multiplied as Whole, since the product of two 96-bit numbers can exceed the 128 bits of
    // units_.
    return Exact{Whole(units_) * other.units_, PowerOfTen(scale_ + other.scale_)}.Rounded();
}

Decimal Decimal::operator/(const Decimal& other) const {
    if (other.units_ == 0) throw DivideByZeroError("Division by zero is not allowed.");
    // Each scale moves to the other side: 1.5 / 0.25 is 15 * 100 over 25 * 10, which is 6.
    return Exact{units_ * PowerOfTen(other.scale_), other.units_ * PowerOfTen(scale_)}.Rounded();
}

std::strong_ordering Decimal::operator<=>(const Decimal& other) const {
    return (units_ * PowerOfTen(other.scale_)).compare(other.units_ * PowerOfTen(scale_)) <=> 0;
}

std::string Decimal::ToString() const {
    auto digits = abs(Whole(units_)).str();
    // Pads so that a digit stands before the point: 5 with scale 3 becomes "0005" and then
    // "0.005".
    if (std::ssize(digits) <= scale_) digits.insert(0, scale_ + 1 - digits.size(), '0');
    if (scale_ > 0) digits.insert(digits.size() - scale_, 1, '.');
    return units_ < 0 ? '-' + digits : digits;
}

}  // namespace Orvane::AttributeKit
