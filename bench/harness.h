// Each case times our code against a floor in the same run, in a process of its own:
//
//     ORVANE_BENCH("event/1") {
//         return {.ours = Measure([&] { ... }), .floor = Measure([&] { ... }), .goal = 1.2};
//     }
#pragma once

#include <functional>
#include <string>

#include <benchmark/benchmark.h>
#include <boost/preprocessor/cat.hpp>

#include "support/allocation_counter.h"

#define ORVANE_BENCH(name)                                             \
    static ::Orvane::Bench::Outcome BOOST_PP_CAT(Case, __LINE__)();    \
    [[maybe_unused]] static const bool BOOST_PP_CAT(added, __LINE__) = \
        ::Orvane::Bench::AddCase(name, &BOOST_PP_CAT(Case, __LINE__)); \
    static ::Orvane::Bench::Outcome BOOST_PP_CAT(Case, __LINE__)()

namespace Orvane::Bench {

/// The cost of one operation.
struct Sample {
    double seconds = 0;
    /// On the measuring thread.
    double allocations = 0;
};

struct Outcome {
    Sample ours;
    /// Left out by a case that has only other goals.
    Sample floor;
    /// The most that ours may cost, in floors.
    double goal = 0;
    bool mustNotAllocate = false;
    /// Further goals: what was found, and whether that meets them.
    std::string remark;
    bool meetsOtherGoals = true;
};

bool AddCase(std::string name, Outcome (*run)());

Sample MeasureLoop(const std::function<void(benchmark::State&)>& loop);

/// The best of several timed loops over a short operation.
Sample Measure(auto&& operation) {
    operation();  // Lets buffers reach their size.
    return MeasureLoop([&](benchmark::State& state) {
        for (auto _ : state) operation();
    });
}

/// For an operation that takes long or can run only once.
Sample MeasureOnce(const std::function<void()>& operation);

/// The process's resident memory in bytes, now and at its peak.
std::size_t ResidentMemory();
std::size_t PeakResidentMemory();

}  // namespace Orvane::Bench
