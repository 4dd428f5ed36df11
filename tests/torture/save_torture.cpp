// Kills a process that saves a value over and over, and reads the save in the next one.
#include <charconv>
#include <filesystem>
#include <iostream>

#include "orvane/base/errors.h"
#include "orvane/base/text/format.h"
#include "orvane/base/text/strings.h"
#include "orvane/engine/host/application.h"
#include "orvane/engine/host/settings.h"
#include "orvane/services/saves/save_manager.h"

#include "support/child_process.h"
#include "support/temp_folder.h"
#include "torture.h"

namespace Orvane::Torture {
namespace fs = std::filesystem;
using Testing::ChildProcess;
namespace {

constexpr auto saveType = "Torture";
constexpr auto key = "value";

/// Each value differs from its neighbours in length and in every byte, and names its number,
/// so that a save that holds part of one, or parts of two, cannot pass for another.
std::string ValueOf(std::int64_t number) {
    Random random(number);
    std::string value = Format("{0}:", number);
    const auto length = 512 * (1 + number % 64);
    while (std::ssize(value) < length) value += "0123456789abcdef"[random() % 16];
    return value;
}

/// The value numbered `number` comes after this many of them.
constexpr std::int64_t LargeAfter(std::int64_t number) {
    return number + 63 - number % 64;
}

void OpenSaves(const std::string& folder) {
    Application::host().persistentFolder = folder;
    Settings::Current().savePassword = "a password for the torture";
    DataKit::SaveMgr::InitSave(saveType, SaveLocation::File);
}

ChildProcess Start(const Words& words) {
    return ChildProcess(words);
}

Words Command(std::string_view mode, const std::string& folder, std::int64_t first = 0,
              std::int64_t count = 0) {
    return {fs::read_symlink("/proc/self/exe"), std::string(mode), folder, ToText(first),
            ToText(count)};
}

/// The number of the value that the save holds, read by a new process.
std::int64_t ReadBack(const std::string& folder) {
    auto reader = Start(Command("read-save", folder));
    const auto status = reader.Wait();
    const auto& output = reader.output();
    std::int64_t number = -1;
    if (status != 0 || !output.starts_with("holds ") ||
        std::from_chars(output.data() + 6, output.data() + output.size(), number).ec !=
            std::errc()) {
        throw Error("The save cannot be read back: " + output);
    }
    return number;
}

/// Checks that a write removed the drafts that the writers killed before it left, and tells whether
/// `writer`, which wrote last, left its own.
bool LeftADraft(const fs::path& folder, pid_t writer, std::string_view when) {
    const auto own = Format(".draft-{0}-", writer);
    bool isLeft = false;
    for (const auto& entry : fs::directory_iterator(folder)) {
        const auto name = entry.path().filename().native();
        if (name == "Torture.es3") continue;
        if (!name.starts_with(own)) throw Error(Format("{0}: {1} is left", when, name));
        isLeft = true;
    }
    return isLeft;
}

/// The highest number that the writer said it saved, or `before`.
std::int64_t LastSaved(const std::string& output, std::int64_t before) {
    const auto at = output.rfind("saved ");
    if (at == output.npos) return before;
    std::int64_t number = before;
    std::from_chars(output.data() + at + 6, output.data() + output.size(), number);
    return number;
}

}  // namespace

int WriteSaves(const std::string& folder, std::int64_t first, std::int64_t count) {
    OpenSaves(folder);
    for (auto number = first; count == 0 || number < first + count; ++number) {
        DataKit::SaveMgr::Save(saveType, key, ValueOf(number));
        std::cout << "saved " << number << std::endl;
    }
    return 0;
}

int ReadSave(const std::string& folder) {
    OpenSaves(folder);
    const auto value = DataKit::SaveMgr::Load<std::string>(saveType, key);
    std::int64_t number = -1;
    std::from_chars(value.data(), value.data() + value.size(), number);
    if (number < 0 || value != ValueOf(number)) {
        std::cout << "The save holds no value that was written: \"" << value.substr(0, 40)
                  << "\"\n";
        return 1;
    }
    std::cout << "holds " << number << '\n';
    return 0;
}

Tally KillDuringSaves(int rounds, Random& random) {
    const auto start = std::chrono::steady_clock::now();
    const Testing::TempFolder device;
    if (Start(Command("write-saves", device.path(), 0, 1)).Wait() != 0) {
        throw Error("The first value cannot be saved");
    }
    Tally tally;
    std::int64_t held = 0;
    for (int round = 1; round <= rounds; ++round) {
        // Now after a few saves, now in the first; somewhere between the calls of a write.
        auto writer = Start(Command("write-saves", device.path(), held + 1));
        if (const auto saves = Pick(random, 0, 6); saves > 0) {
            if (!writer.WaitFor(Format("saved {0}\n", held + saves))) {
                throw Error("The writer stopped: " + writer.output());
            }
        }
        writer.ReadFor(std::chrono::microseconds(Pick(random, 0, 4000)));
        const auto writerId = writer.id();
        writer.Stop(SIGKILL);
        ++tally.kills;

        const auto saved = LastSaved(writer.output(), held);
        const auto found = ReadBack(device.path());
        if (found != saved && found != saved + 1) {
            throw Error(Format("Round {0}: the last value saved was {1}, but the save holds {2}",
                               round, saved, found));
        }
        ++(found == saved ? tally.keptOld : tally.tookNew);
        // One that was killed before its first save may not have come to clear the folder.
        if (saved > held) {
            tally.leftDrafts +=
                LeftADraft(device / "Save", writerId, Format("After round {0}", round));
        }
        held = found;
    }
    auto last = Start(Command("write-saves", device.path(), held + 1, 1));
    const auto lastId = last.id();
    if (last.Wait() != 0) throw Error("The last value cannot be saved: " + last.output());
    if (LeftADraft(device / "Save", lastId, "After the rounds")) {
        throw Error("A write that ended left its draft");
    }
    tally.time = std::chrono::steady_clock::now() - start;
    return tally;
}

void FillTheDiskDuringASave() {
    const Testing::TempFolder device;
    if (Start(Command("write-saves", device.path(), 0, 1)).Wait() != 0) {
        throw Error("The first value cannot be saved");
    }
    // Far more than the file of the first value, which stays as it is.
    constexpr std::int64_t limit = 8 * 1024;
    auto writer =
        Start(UnderFileSizeLimit(limit, Command("write-saves", device.path(), LargeAfter(0), 1)));
    const auto status = writer.Wait();
    const auto file = device / "Save/Torture.es3";
    if (status == 0 || !Strings::Contains(writer.output(), "Cannot write " + file) ||
        !Strings::Contains(writer.output(), "File too large")) {
        throw Error(Format("A save to a full disk ended with status {0} and said: {1}", status,
                           writer.output()));
    }
    if (const auto found = ReadBack(device.path()); found != 0) {
        throw Error(Format("After a save to a full disk the save holds {0}, not 0", found));
    }
    for (const auto& entry : fs::directory_iterator(device / "Save")) {
        if (entry.path() != file)
            throw Error("A save to a full disk left " + entry.path().native());
    }
}

}  // namespace Orvane::Torture
