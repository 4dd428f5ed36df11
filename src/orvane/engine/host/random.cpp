#include "orvane/engine/host/random.h"

#include <cmath>
#include <random>

#include "orvane/base/lifetime/immortal.h"

namespace Orvane::Random {
namespace {

// The standard fixes what this generator gives, but not what its distributions make of that.
struct State {
    std::mt19937_64 next{std::random_device()()};
};

}  // namespace

void Seed(std::uint64_t seed) {
    Immortal<State>().next.seed(seed);
}

int Int(int from, int to) {
    if (to <= from) return from;
    const std::uint64_t choices = std::int64_t{to} - from;
    return static_cast<int>(from + static_cast<std::int64_t>(Immortal<State>().next() % choices));
}

float Float(float from, float to) {
    constexpr std::uint64_t steps = (1 << 24) - 1;
    return std::lerp(from, to, static_cast<float>(Immortal<State>().next() & steps) / steps);
}

}  // namespace Orvane::Random
