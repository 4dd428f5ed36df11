#pragma once

#include <chrono>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

/// Kills real processes while they write, and checks what the next start finds.
namespace Orvane::Torture {

using Words = std::vector<std::string>;
using Random = std::mt19937_64;

/// A number from `low` to `high`, both included.
inline std::int64_t Pick(Random& random, std::int64_t low, std::int64_t high) {
    return std::uniform_int_distribution<std::int64_t>(low, high)(random);
}

/// `command` with regular files limited to `bytes`, and with SIGXFSZ ignored, so that a write
/// past the limit fails with EFBIG as on a full disk. `bytes` is a multiple of 1024.
Words UnderFileSizeLimit(std::int64_t bytes, const Words& command);

/// What a run of one kind found; it raises an Error at the first fault.
struct Tally {
    int kills = 0;
    int keptOld = 0;
    int tookNew = 0;
    /// Of saves: the kills that left a draft beside the save, which the next write removed.
    int leftDrafts = 0;
    std::chrono::steady_clock::duration time{};
};

Tally KillDuringUpdates(int rounds, Random& random);
Tally KillDuringSaves(int rounds, Random& random);
void FillTheDiskDuringAnUpdate();
void FillTheDiskDuringASave();

/// The process that KillDuringSaves kills: saves the values from `first` on, `count` of them or
/// without end, and prints "saved N" after each.
int WriteSaves(const std::string& folder, std::int64_t first, std::int64_t count);
/// Prints "holds N" for the value that the save holds, or says why it holds none.
int ReadSave(const std::string& folder);

}  // namespace Orvane::Torture
