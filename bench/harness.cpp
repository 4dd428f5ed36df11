#include "harness.h"

#include <chrono>
#include <cstdio>
#include <fstream>
#include <limits>
#include <map>

#include <fmt/format.h>
#include <sys/wait.h>
#include <unistd.h>

#include "orvane/engine/host/application.h"

#include "support/temp_folder.h"

namespace Orvane::Bench {
namespace {

constexpr int loopCount = 7;

auto& Cases() {
    static std::map<std::string, Outcome (*)()> cases;
    return cases;
}

struct FastestLoop : benchmark::BenchmarkReporter {
    bool ReportContext(const Context&) override { return true; }
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const auto& run : runs) {
            if (run.run_type != Run::RT_Iteration) continue;
            const auto iterations = static_cast<double>(run.iterations);
            best.seconds = std::min(best.seconds, run.real_accumulated_time / iterations);
            best.allocations = run.counters.at("allocations") / iterations;
        }
    }

    Sample best{std::numeric_limits<double>::infinity()};
};

std::size_t StatusBytes(std::string_view label) {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.starts_with(label)) return std::stoul(line.substr(label.size())) * 1024;
    }
    return 0;
}

std::string Duration(double seconds) {
    if (seconds == 0) return "-";
    if (seconds < 1e-6) return fmt::format("{:.1f} ns", seconds * 1e9);
    if (seconds < 1e-3) return fmt::format("{:.1f} us", seconds * 1e6);
    return fmt::format("{:.1f} ms", seconds * 1e3);
}

void PrintRow(const auto&... cells) {
    fmt::print("{:<16}{:>11}{:>11}{:>8}{:>8}{:>10}  {}\n", cells...);
    std::fflush(stdout);
}

bool RunCase(const std::string& name, Outcome (*run)()) {
    const Testing::TempFolder persistent;
    Application::host().persistentFolder = persistent.path();

    const auto outcome = run();
    const bool hasFloor = outcome.floor.seconds > 0;
    const double ratio = hasFloor ? outcome.ours.seconds / outcome.floor.seconds : 0;
    const bool isMet = ratio <= outcome.goal && outcome.meetsOtherGoals &&
                       !(outcome.mustNotAllocate && outcome.ours.allocations > 0);
    PrintRow(name, Duration(outcome.ours.seconds), Duration(outcome.floor.seconds),
             hasFloor ? fmt::format("{:.2f}x", ratio) : "-",
             hasFloor ? fmt::format("{}x", outcome.goal) : "-",
             fmt::format("{:.1f}", outcome.ours.allocations),
             (isMet ? "ok  " : "MISSED  ") + outcome.remark);
    return isMet;
}

}  // namespace

bool AddCase(std::string name, Outcome (*run)()) {
    return Cases().emplace(std::move(name), run).second;
}

Sample MeasureLoop(const std::function<void(benchmark::State&)>& loop) {
    const auto counted = [&](benchmark::State& state) {
        const Testing::AllocationCounter allocations;
        loop(state);
        const auto count = static_cast<double>(allocations.count());
        state.counters["allocations"] = count;
    };
    benchmark::RegisterBenchmark("loop", counted)
        ->MinTime(0.05)
        ->Repetitions(loopCount)
        ->UseRealTime();
    FastestLoop reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter, ".");
    benchmark::ClearRegisteredBenchmarks();
    return reporter.best;
}

Sample MeasureOnce(const std::function<void()>& operation) {
    const Testing::AllocationCounter allocations;
    const auto start = std::chrono::steady_clock::now();
    operation();
    const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - start;
    return {elapsed.count(), static_cast<double>(allocations.count())};
}

std::size_t ResidentMemory() {
    return StatusBytes("VmRSS:");
}

std::size_t PeakResidentMemory() {
    return StatusBytes("VmHWM:");
}

}  // namespace Orvane::Bench

int main(int argc, char** argv) {
    using namespace Orvane::Bench;
    const std::string_view filter = argc > 1 ? argv[1] : "";
    int ownArguments = 1;
    benchmark::Initialize(&ownArguments, argv);

    PrintRow("case", "ours", "floor", "ratio", "goal", "allocs", "");
    int ran = 0;
    int missed = 0;
    for (const auto& [name, run] : Cases()) {
        if (name.find(filter) == std::string::npos) continue;
        if (fork() == 0) return RunCase(name, run) ? 0 : 1;
        int status = 0;
        wait(&status);
        if (WIFSIGNALED(status)) PrintRow(name, "-", "-", "-", "-", "-", "CRASHED");
        ++ran;
        missed += status != 0;
    }
    if (ran == 0) fmt::print(stderr, "No case has \"{}\" in its name\n", filter);
    return ran == 0 || missed > 0;
}
