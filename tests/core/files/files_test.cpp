/*
 * Runs the file, path, digest and script helpers against real files in a temporary folder and
 * checks contents, results and logged lines. Tests on the FileHelpers fixture each get their own
 * folder and log capture. Several change state of the whole process, such as the file size limit,
 * PATH or the host's app folder, so the order of steps inside a test matters.
 */
#include <csignal>
#include <filesystem>

#include <sys/resource.h>

#include "orvane/base/errors.h"
#include "orvane/core/files/file_extenders.h"
#include "orvane/core/files/io_extender.h"
#include "orvane/core/files/path_util.h"
#include "orvane/core/logging/log_util.h"
#include "orvane/core/process/process_runner.h"
#include "orvane/engine/host/application.h"

#include "support/expect_error.h"
#include "support/log_capture.h"
#include "support/shell.h"

namespace Orvane::Core {
namespace {

using namespace testing;
using namespace Testing;

class FileHelpers : public Test {
protected:
    // Members are built before this body runs, so the capture is already in place when the log
    // opens.
    FileHelpers() { LogUtil::Open(); }

    const TempFolder folder;
    const LogCapture log;
};

TEST_F(FileHelpers, TextIsWrittenWithAMarkAndReadWithout) {
    ASSERT_TRUE(IOExtender::WriteTo("{}", folder / "a"));
    // Writing adds the UTF-8 byte order mark and a line end; reading takes off only the mark.
    EXPECT_EQ(folder.Read("a"), "\xEF\xBB\xBF{}\n");
    EXPECT_EQ(IOExtender::ReadFileForString(folder / "a"), "{}\n");
    // FF FE marks little-endian UTF-16, so the bytes 2D 4E are the code unit 4E2D.
    EXPECT_EQ(IOExtender::ReadFileForString(folder.Write("wide", "\xFF\xFE\x2D\x4E")), "中");
    // A CR with LF is one line end, and a lone CR is one too, hence the empty line between 2 and
    // 3. The final LF adds no line.
    EXPECT_THAT(IOExtender::ReadFileForLines(folder.Write("b", "1\r\n2\r\r3\n")),
                ElementsAre("1", "2", "", "3"));
    EXPECT_EQ(IOExtender::ReadFileForStringBuilder(folder.Write("c", "1,2"), ','), "1|2");
    EXPECT_EQ(IOExtender::ReadFileForString(folder / "missing"), std::nullopt);
    EXPECT_THAT(log.errors(), ElementsAre(HasSubstr("missing 不存在")));
}

TEST_F(FileHelpers, AFailedWriteIsToldAndKeepsTheOldFile) {
    const auto file = folder.Write("a", "old");
    // Growing a file past the limit raises this signal, which ends the process by default.
    // Ignored, it lets the write fail with an error instead.
    std::signal(SIGXFSZ, SIG_IGN);
    rlimit limit{};
    getrlimit(RLIMIT_FSIZE, &limit);
    // Only the soft limit drops to 8 bytes; keeping the hard one allows it to be raised again.
    const rlimit tight{8, limit.rlim_max};
    setrlimit(RLIMIT_FSIZE, &tight);
    const bool isWritten = StringExtender::WriteToFile("more than eight bytes", file);
    // Restored before the checks, since later writes in this process fall under the same limit.
    setrlimit(RLIMIT_FSIZE, &limit);
    EXPECT_FALSE(isWritten);
    EXPECT_EQ(folder.Read("a"), "old");

    // Appends the first 2 of 3 bytes, so "old" becomes "old12". Asking for 4 bytes of 3 is refused
    // and adds nothing.
    EXPECT_TRUE(IOExtender::WriteFile(file, "123", 2));
    EXPECT_FALSE(IOExtender::WriteFile(file, "123", 4));
    EXPECT_FALSE(IOExtender::WriteFile(folder / "missing/a", "123", 2));
    EXPECT_EQ(folder.Read("a"), "old12");
}

TEST_F(FileHelpers, ListCopyMoveAndDelete) {
    const auto picture = folder.Write("in/A.PNG", "a"), meta = folder.Write("in/x/y/b.meta", "b");
    const auto in = folder / "in";
    const std::vector<std::string> png{".png"};
    EXPECT_THAT(PathUtil::GetSpecifyFilesInFolder(in, png, false), ElementsAre(picture));
    // The flag turns the filter round: all but the listed extensions. Matching ignores case, as
    // A.PNG fits ".png".
    EXPECT_THAT(PathUtil::GetSpecifyFilesInFolder(in, png, true), ElementsAre(meta));
    EXPECT_THAT(PathUtil::GetSpecifyFilesInFolder(in, "?.m*"), ElementsAre(meta));
    EXPECT_THAT(StringExtender::GetAllFiles(in), Optional(ElementsAre("A.PNG")));
    StringExtender::CreateDirIfNotExists(in + "/z");
    // Goes down two levels and gives the nearer level first, so z comes before x/y.
    EXPECT_THAT(StringExtender::GetSubdirectories(in, 2),
                ElementsAre(in + "/x", in + "/z", in + "/x/y"));

    PathUtil::CopyDirectory(in + "/", StringExtender::CreateDirIfNotExists(folder / "copy"));
    EXPECT_TRUE(Shell(folder, "diff -r in copy"));
    IOExtender::CopyTo(meta, folder / "new/b");
    // A move does not replace an existing target, and the picture stays where it was, as the last
    // check confirms.
    EXPECT_THROW(IOExtender::MoveTo(picture, folder / "new/b"), IoError);
    IOExtender::MoveTo(folder / "new/b", folder / "moved");
    EXPECT_EQ(folder.Read("moved"), "b");

    // The link leads back to the source folder. Deleting must remove the link itself and not what
    // lies behind it.
    std::filesystem::create_directory_symlink(in, folder / "copy/link");
    StringExtender::DeleteDir(folder / "copy");
    EXPECT_FALSE(StringExtender::ExistsDir(folder / "copy"));
    EXPECT_TRUE(StringExtender::Exists(picture));
}

TEST_F(FileHelpers, DigestsAndParents) {
    const auto file = folder.Write("a", "a");
    EXPECT_EQ(StringExtender::GetMD5(file), "0cc175b9c0f1b6a831c399e269772661");
    // The first byte, 0c, comes out as a single digit, so this text is one shorter than GetMD5's
    // and the two cannot be compared.
    EXPECT_EQ(StringExtender::GetFileHash(file), "cc175b9c0f1b6a831c399e269772661");
    EXPECT_ERROR(StringExtender::GetSHA1(folder / "missing"), IoError, "md5file() fail, error:");
    EXPECT_EQ(PathUtil::GetParentDir("a/b/c", 2), "a");
    EXPECT_THROW(PathUtil::GetParentDir("a/b", 2), RangeError);
}

TEST(PathUtil, AnAssetPathIsGivenOnlyForWhatLiesInTheAppFolder) {
    Application::host().appFolder = "/games/Hero";
    // Backslashes count as separators and ".." is resolved first. The folder must then match by
    // whole names and by case.
    const std::pair<const char*, std::optional<std::string>> paths[] = {
        {"/games/Hero/Art/a.png", "Assets/Art/a.png"},
        {"\\games\\Hero\\Art\\a.png", "Assets/Art/a.png"},
        {"/games/Hero", "Assets"},
        // The folder's name again further down is part of the path.
        {"/games/Hero/Levels/games/Hero/1.json", "Assets/Levels/games/Hero/1.json"},
        // Beside the folder, or out of it, is no asset.
        {"/games/Hero2/a.png", std::nullopt},
        {"/games/HeroSaves/a.png", std::nullopt},
        {"/games/Hero/../Villain/a.png", std::nullopt},
        {"/games/hero/a.png", std::nullopt},
    };
    for (const auto& [path, assetPath] : paths) {
        EXPECT_EQ(PathUtil::FullPathToAssetPath(path), assetPath) << path;
    }
    // The folder of a host that was not told one.
    Application::host().appFolder = ".";
    EXPECT_EQ(PathUtil::FullPathToAssetPath("./Art/a.b.png"), "Assets/Art/a.b.png");
    EXPECT_EQ(PathUtil::FullPathToAssetPath("../Art/a.png"), std::nullopt);
}

TEST_F(FileHelpers, OnlyABatchFilesArgumentsGoThroughTheShell) {
    // Writes each argument followed by a bar into a file beside the script, so the bounds between
    // arguments and empty ones can be seen.
    const auto* script = "#!/bin/sh\nprintf '%s|' \"$@\" > \"$0.out\"\n";
    folder.Write("a; b", script);
    folder.Write("python", script);
    ASSERT_TRUE(Shell(folder, "chmod +x *"));

    // The shell groups the quoted words and works out the sum, but the semicolon in the script's
    // own name must not split the command.
    BatUtil::Run(folder / "a; b", "'1 2' $((1 + 2))");
    EXPECT_EQ(folder.Read("a; b.out"), "1 2|3|");
    folder.Write("c $(d)", script);  // Without the execute bit.
    BatUtil::Run(folder / "c $(d)", "'1 2'");
    EXPECT_EQ(folder.Read("c $(d).out"), "1 2|");
    internal::CaptureStdout();
    BatUtil::Run(folder / "missing");
    EXPECT_THAT(internal::GetCapturedStdout(), StartsWith("运行时出错: "));

    setenv("PATH", folder.path().c_str(), 1);
    // Quotes and backslashes are resolved but no shell takes part: $HOME; stays as written, and
    // the quoted empty text arrives as an empty argument.
    PythonUtil::RunPythonScript("\"a b.py\"", std::vector<std::string>{"$HOME;", "\"\"", "\\\"q"});
    EXPECT_EQ(folder.Read("python.out"), "a b.py|$HOME;||\"q|");
    setenv("PATH", "/missing", 1);
    EXPECT_THROW(PythonUtil::RunPythonScript("a.py"), IoError);
    // A single line: the run that threw logged nothing.
    EXPECT_THAT(log.lines(), ElementsAre("Python Script Done"));
}

}  // namespace
}  // namespace Orvane::Core
