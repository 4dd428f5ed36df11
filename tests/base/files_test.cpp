#include "orvane/base/io/files.h"

#include <csignal>

#include <sys/resource.h>

#include "orvane/base/errors.h"

#include "support/expect_error.h"
#include "support/temp_folder.h"

namespace Orvane {
namespace {
namespace fs = std::filesystem;

TEST(Files, ReplacingKeepsPermissionsAndErrorsNameTheFile) {
    const Testing::TempFolder folder;
    EXPECT_EQ(Files::ReadIfExists(folder / "key"), std::nullopt);
    Files::Replace(folder / "key", "first", 0600);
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

    std::signal(SIGXFSZ, SIG_IGN);
    rlimit usual{};
    getrlimit(RLIMIT_FSIZE, &usual);
    const rlimit full{100, usual.rlim_max};
    setrlimit(RLIMIT_FSIZE, &full);
    EXPECT_THROW(Files::Replace(path, std::string(1000, 'x')), IoError);
    setrlimit(RLIMIT_FSIZE, &usual);

    EXPECT_EQ(folder.Read("save"), "old");
    EXPECT_EQ(std::ranges::distance(fs::directory_iterator(folder.path())), 1);
}

TEST(Files, TellsNamesThatLeaveAFolder) {
    for (const auto* name : {"a", "a/b/", "a/../b", "..a", "./a"}) {
        EXPECT_TRUE(Files::StaysInside(name)) << name;
    }
    for (const auto* name : {"", "/a", "..", "../a", "a/../../b", "a//../.."}) {
        EXPECT_FALSE(Files::StaysInside(name)) << name;
    }
}

}  // namespace
}  // namespace Orvane
