// orvane-torture: kills the player during updates and a saving process during saves, fills the
// disk under both, and checks each time that the next start finds the old or the new state whole.
#include <iostream>

#include <CLI/CLI.hpp>

#include "orvane/base/text/format.h"

#include "torture.h"

namespace Orvane::Torture {
namespace {

void Report(std::string_view kind, const Tally& tally) {
    const auto seconds = std::chrono::duration<double>(tally.time).count();
    std::cout << Format(
                     "{0}: {1} kills; the next start found the old state {2} times and the "
                     "new one {3} times; {4:F0} s",
                     kind, tally.kills, tally.keptOld, tally.tookNew, seconds)
              << std::endl;
}

}  // namespace

Words UnderFileSizeLimit(std::int64_t bytes, const Words& command) {
    // bash puts the first word after the script into $0, here the limit, and the rest into "$@",
    // the command. `ulimit -f` counts in units of 1024 bytes, so 8192 becomes "8". An ignored
    // signal stays ignored across exec, and exec keeps the process id, so whoever started bash
    // waits for, reads and kills the command itself.
    Words words{"bash", "-c", R"(trap "" XFSZ && ulimit -f "$0" && exec "$@")",
                ToText(bytes / 1024)};
    words.insert(words.end(), command.begin(), command.end());
    return words;
}

}  // namespace Orvane::Torture

// The try block spans the whole function, so an Error from any round ends the run with its message
// and exit code 1.
int main(int argc, char** argv) try {
    using namespace Orvane::Torture;
    CLI::App line("Kills the player during updates and saves, and fills the disk under them.",
                  "orvane-torture");
    line.require_subcommand(1);
    int rounds = 200;
    // Drawn afresh unless --seed replaces it, and printed before the first round so that a failed
    // run can be repeated.
    std::uint64_t seed = std::random_device()();
    const auto addRounds = [&](CLI::App& command) {
        command.add_option("--rounds", rounds, "Kills of each kind (200)")->type_name("N");
        command.add_option("--seed", seed, "Replays the kills of an earlier run")->type_name("N");
    };
    auto& all = *line.add_subcommand("all", "Both kinds of kill, then both full disks");
    auto& updates = *line.add_subcommand("updates", "Kill the player while it updates");
    auto& saves = *line.add_subcommand("saves", "Kill a process while it saves");
    auto& full = *line.add_subcommand("full-disk", "Update and save onto a full disk");
    // The full-disk checks kill nothing at random, so they take neither option.
    for (auto* command : {&all, &updates, &saves}) addRounds(*command);

    // The processes that the rounds start.
    std::string folder;
    std::int64_t first = 0;
    std::int64_t count = 0;
    // An empty group keeps a subcommand out of the help text.
    auto& write = *line.add_subcommand("write-saves")->group("");
    write.add_option("FOLDER", folder)->required();
    write.add_option("FIRST", first)->required();
    write.add_option("COUNT", count, "0 for no end")->required();
    auto& read = *line.add_subcommand("read-save")->group("");
    read.add_option("FOLDER", folder)->required();
    // The parent passes FIRST and COUNT to both child modes; here they are left over and must not
    // be an error.
    read.allow_extras();

    CLI11_PARSE(line, argc, argv);
    // The child modes return before the seed is printed, because the parent expects the output of
    // read-save to start with "holds ".
    if (write) return WriteSaves(folder, first, count);
    if (read) return ReadSave(folder);

    std::cout << "orvane-torture: seed " << seed << std::endl;
    // Both kinds draw from this one generator, so under "all" the kills during saves depend on the
    // number of update rounds before them. A replay needs the same subcommand and rounds as well
    // as the seed.
    Random random(seed);
    if (all || updates) Report("updates", KillDuringUpdates(rounds, random));
    if (all || saves) {
        const auto tally = KillDuringSaves(rounds, random);
        Report("saves", tally);
        std::cout << Orvane::Format("saves: {0} kills left a draft, which the next write removed",
                                    tally.leftDrafts)
                  << std::endl;
    }
    if (all || full) {
        FillTheDiskDuringAnUpdate();
        FillTheDiskDuringASave();
        std::cout << "full disk: both failed clearly and lost nothing" << std::endl;
    }
    return 0;
} catch (const std::exception& error) {
    std::cerr << "orvane-torture: " << error.what() << std::endl;
    return 1;
}
