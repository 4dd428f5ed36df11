/*
 * Checks that replacing a file is all or nothing, through real files in a temporary folder.
 * Replace writes a draft beside its target, so the tests also look at which drafts remain after a
 * failure or after another process has died.
 */
#include "orvane/base/io/files.h"

#include <csignal>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include "orvane/base/errors.h"
#include "orvane/base/text/format.h"

#include "support/expect_error.h"
#include "support/temp_folder.h"

namespace Orvane {
namespace {
namespace fs = std::filesystem;

TEST(Files, ReplacingKeepsPermissionsAndErrorsNameTheFile) {
    const Testing::TempFolder folder;
    EXPECT_EQ(Files::ReadIfExists(folder / "key"), std::nullopt);
    Files::Replace(folder / "key", "first", 0600);
    // No mode is given here, so the 0600 of the first write must survive.
    Files::Replace(folder / "key", "2nd");
    EXPECT_EQ(Files::ReadIfExists(folder / "key"), "2nd");
    EXPECT_EQ(fs::status(folder / "key").permissions(), fs::perms(0600));

    EXPECT_ERROR(Files::Read(folder / "absent"), IoError, "absent");
    EXPECT_ERROR(Files::Read(folder.path()), IoError, folder.path());
    EXPECT_ERROR(Files::Replace(folder / "no/folder", ""), IoError, "no/folder");
}

TEST(Files, AWriteThatFailsHalfWayLeavesTheOldFileAndNoLitter) {
    const Testing::TempFolder folder;
    const auto path = folder.Write("save", "old");

    // By default this signal would end the test process at the size limit; ignored, it lets the
    // write fail with an error.
    std::signal(SIGXFSZ, SIG_IGN);
    rlimit usual{};
    getrlimit(RLIMIT_FSIZE, &usual);
    // Only the soft limit drops, to 100 bytes, so that it can be raised again afterwards. The 1000
    // bytes then cannot be written in full.
    const rlimit full{100, usual.rlim_max};
    setrlimit(RLIMIT_FSIZE, &full);
    EXPECT_THROW(Files::Replace(path, std::string(1000, 'x')), IoError);
    setrlimit(RLIMIT_FSIZE, &usual);

    EXPECT_EQ(folder.Read("save"), "old");
    // One entry means that just "save" is left, without a draft.
    EXPECT_EQ(std::ranges::distance(fs::directory_iterator(folder.path())), 1);
}

/// The number of a process that has ended.
pid_t EndedProcess() {
    const pid_t child = fork();
    if (child == 0) _exit(0);
    // Waiting reaps the child; until then its number would still belong to a process.
    waitpid(child, nullptr, 0);
    return child;
}

TEST(Files, AWriteRemovesTheDraftsOfItsFileThatEndedProcessesLeft) {
    const Testing::TempFolder folder;
    const auto ended = EndedProcess();
    // The file system's longest name, whose drafts hold only the start of it.
    const std::string longName(NAME_MAX, 'n');
    // A draft's name holds a process number, a counter and the file's name. Those of this process
    // and its parent stay because both are running; others stay because they name another file or
    // have no numeric counter. The draft with the shortened long name stays too: it is below the
    // length limit, so its name was not cut and means a different file.
    const struct {
        std::string name;
        bool stays;
    } drafts[] = {
        {Format(".draft-{0}-7-save", ended), false},
        {Format(".draft-{0}-9999-save", ::getpid()), true},
        {Format(".draft-{0}-0-save", ::getppid()), true},
        {Format(".draft-{0}-0-other", ended), true},
        {Format(".draft-{0}-0-save.old", ended), true},
        {Format(".draft-{0}-0-", ended) + longName.substr(0, NAME_MAX - 40), true},
        {Format(".draft-{0}-x-save", ended), true},
        {Format(".draft-{0}-0-{1}", ended, longName).substr(0, NAME_MAX), false},
    };
    for (const auto& draft : drafts) folder.Write(draft.name, "part");

    Files::Replace(folder / "save", "new");
    Files::Replace(folder / longName, "new");
    for (const auto& draft : drafts) {
        EXPECT_EQ(fs::exists(folder / draft.name), draft.stays) << draft.name;
    }
    EXPECT_EQ(folder.Read(longName), "new");
}

TEST(Files, TellsNamesThatLeaveAFolder) {
    // Only the path as a whole counts: "a/../b" steps back to the folder but not above it, and
    // "..a" is an ordinary name.
    for (const auto* name : {"a", "a/b/", "a/../b", "..a", "./a"}) {
        EXPECT_TRUE(Files::StaysInside(name)) << name;
    }
    // "a//../.." leaves because the doubled slash adds no level: one step down, then two up.
    for (const auto* name : {"", "/a", "..", "../a", "a/../../b", "a//../.."}) {
        EXPECT_FALSE(Files::StaysInside(name)) << name;
    }
}

}  // namespace
}  // namespace Orvane
