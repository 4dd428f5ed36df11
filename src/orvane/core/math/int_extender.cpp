/*
 * Clamps, formats and draws by weight for int values. Unlike the float version, a repeated draw
 * here stops with an error when the weights run out.
 */
#include "orvane/core/math/int_extender.h"

#include <algorithm>

#include <fmt/format.h>

#include "orvane/core/collections/weights.h"
#include "orvane/core/conversion/type_extender.h"
#include "orvane/engine/host/random.h"

namespace Orvane::Core::IntExtender {

int Clamp(int value, int from, int to) {
    // std::clamp needs its low end first, so the ends are put in order here.
    return std::clamp(value, std::min(from, to), std::max(from, to));
}

std::string SpiteDot(int value) {
    return ToText(value, "N0");
}

std::string ToBinaryString(int value, int base) {
    // The unsigned view makes -1 print as ffffffff in base 16; base 10 keeps the sign.
    const auto bits = static_cast<std::uint32_t>(value);
    switch (base) {
        case 2: return fmt::format("{:b}", bits);
        case 8: return fmt::format("{:o}", bits);
        case 10: return ToText(value);
        case 16: return fmt::format("{:x}", bits);
        default: throw ArgumentError(Format("The base {0} is not 2, 8, 10 or 16", base));
    }
}

std::int64_t ToBinaryLong(int value) {
    // A negative value has 32 binary digits, too many for 64 bits when read as decimal, so it
    // gives 0.
    return TypeExtender::ToLong(ToBinaryString(value, 2));
}

int Random(std::span<const int> range) {
    return Random::Int(ElementAt(range, 0), ElementAt(range, 1));
}

int RandomWeight(std::span<const int> weights) {
    return Weights::Draw(Weights::Of(weights)).value_or(-1);
}

std::vector<int> RandomWeight(std::span<int> weights, int count) {
    std::vector<int> positions;
    while (std::ssize(positions) < count) {
        const int drawn = RandomWeight(weights);
        // Weights drawn before this error stay 0, though the caller gets no positions.
        if (drawn < 0) throw RangeError(Format("Fewer than {0} weights are above 0", count));
        weights[drawn] = 0;
        positions.push_back(drawn);
    }
    return positions;
}

}  // namespace Orvane::Core::IntExtender
