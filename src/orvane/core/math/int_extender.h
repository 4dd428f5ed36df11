#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

/// What draws at random is for the main thread only.
namespace Orvane::Core::IntExtender {

/// Whether the two share a bit.
constexpr bool Contains(int self, int other) {
    return (self & other) != 0;
}

template <class Enum>
constexpr Enum AddStation(int self, int other) {
    return static_cast<Enum>(self | other);
}

template <class Enum>
constexpr Enum RemoveStation(int self, int other) {
    return static_cast<Enum>(self & ~other);
}

constexpr bool ToBool(int self) {
    return self > 0;
}

/// Either end may be the smaller.
int Clamp(int value, int from, int to);

/// As "-1,234,567".
std::string SpiteDot(int value);
/// In base 2, 8 or 16 as its two's complement, or in base 10; any other raises an ArgumentError.
std::string ToBinaryString(int value, int base);
/// The binary digits read as decimal ones, so 5 gives 101; 0 when they do not fit.
std::int64_t ToBinaryLong(int value);

/// From `range[0]` up to but not including `range[1]`.
int Random(std::span<const int> range);
/// A position, each as likely as its weight says; -1 when none is above 0.
int RandomWeight(std::span<const int> weights);
/// Sets each weight that it draws to 0, and raises a RangeError when none is left.
std::vector<int> RandomWeight(std::span<int> weights, int count);

}  // namespace Orvane::Core::IntExtender
