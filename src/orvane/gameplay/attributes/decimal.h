#pragma once

#include <compare>
#include <concepts>
#include <string>
#include <string_view>

namespace Orvane::AttributeKit {

/// An exact decimal number: a 96-bit whole number with up to 28 of its digits after the point.
/// Results are rounded to that, halves to the even neighbour; one too large raises an
/// OverflowError.
class Decimal {
public:
    Decimal() = default;
    template <std::integral T>
    Decimal(T whole) : units_(whole) {}
    /// As in "-12.50". Raises a FormatError.
    static Decimal Parse(std::string_view text);

    Decimal operator+(const Decimal& other) const;
    Decimal operator-(const Decimal& other) const;
    Decimal operator*(const Decimal& other) const;
    Decimal operator/(const Decimal& other) const;
    bool operator==(const Decimal&) const = default;
    std::strong_ordering operator<=>(const Decimal& other) const;

    /// Without trailing zeros.
    std::string ToString() const;

private:
    struct Exact;

    /// The number is `units_` over ten to the power of `scale_`, with the least such scale.
    __extension__ __int128 units_ = 0;
    int scale_ = 0;
};

}  // namespace Orvane::AttributeKit
