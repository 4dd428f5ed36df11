#pragma once

#include <cstdint>

/// The game's random numbers. Not for secrets: see RandomBytes. Main thread only.
namespace Orvane::Random {

/// The same seed gives the same draws on every device. Without one, each run differs.
void Seed(std::uint64_t seed);

/// From `from` up to but not including `to`; `from` when that leaves nothing.
int Int(int from, int to);

/// From `from` to `to`, both included.
float Float(float from = 0, float to = 1);

}  // namespace Orvane::Random
