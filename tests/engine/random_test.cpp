/*
 * Checks that a seed repeats its draws and that whole numbers leave out their upper bound: -1 to 2
 * gives -1, 0 and 1, and reversed bounds give the first.
 */
#include "orvane/engine/host/random.h"

#include <gmock/gmock.h>

namespace Orvane {
namespace {

TEST(Random, RepeatsForASeedAndKeepsItsBounds) {
    const auto draws = [] {
        Random::Seed(7);
        return std::pair(Random::Int(INT32_MIN, INT32_MAX), Random::Float());
    };
    EXPECT_EQ(draws(), draws());

    std::set<int> seen;
    for (int draw = 0; draw < 200; ++draw) {
        seen.insert(Random::Int(-1, 2));
        EXPECT_NEAR(Random::Float(2, 4), 3, 1);
    }
    EXPECT_THAT(seen, testing::ElementsAre(-1, 0, 1));
    EXPECT_EQ(Random::Int(5, 3), 5);
}

}  // namespace
}  // namespace Orvane
