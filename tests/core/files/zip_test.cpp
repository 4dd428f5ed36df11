/*
 * Checks archives in both directions, against the command line zip and unzip as well as against
 * the code's own output. Each test starts from a fresh folder holding one large and one nested
 * file, and a recording listener shows which entries were handled and how the run ended. The later
 * tests turn to input that must fail: unreadable files, entries that would land outside the
 * target, and archives cut short.
 */
#include <filesystem>
#include <sstream>

#include <gmock/gmock.h>

#include "orvane/base/errors.h"
#include "orvane/core/compression/zip_util.h"

#include "support/shell.h"

namespace Orvane::Core {
namespace {

using namespace testing;
using namespace Testing;

using namespace ZipUtil;
namespace fs = std::filesystem;

// Serves packing and unpacking alike: the entry named in refused is turned down beforehand, and
// heard keeps the finished entries in order, then the outcome.
struct Listener : ZipCallback, UnzipCallback {
    bool OnPreZip(const ZipEntry& entry) override { return entry.name != refused; }
    bool OnPreUnzip(const ZipEntry& entry) override { return entry.name != refused; }
    void OnPostZip(const ZipEntry& entry) override { heard.push_back(entry.name); }
    void OnPostUnzip(const ZipEntry& entry) override { heard.push_back(entry.name); }
    void OnFinished(bool result) override { heard.emplace_back(result ? "done" : "failed"); }

    std::string refused;
    std::vector<std::string> heard;
};

class Zips : public Test {
protected:
    Zips() {
        folder.Write("assets/a.txt", std::string(100'000, 'a'));
        folder.Write("assets/sub/b.txt", "b");
    }

    const TempFolder folder;
    const std::string archive = folder / "archive.zip";
    const std::string out = folder / "out";
    Listener listener;
};

TEST_F(Zips, PassBothWaysWithZipAndUnzip) {
    folder.Write("assets/empty", "");
    folder.Write("assets/中文.txt", "c");
    for (const std::string password : {"", "secret"}) {
        const auto option = password.empty() ? "" : "-P " + password;
        ASSERT_TRUE(Zip({folder / "assets"}, archive, password));
        // The archive is removed as well, because zip would add to an existing one in the next
        // step.
        EXPECT_TRUE(Shell(folder, "LC_ALL=C.UTF-8 unzip -q " + option +
                                      " archive.zip -d out && "
                                      "diff -r assets out/assets && rm -r out archive.zip"));
        ASSERT_TRUE(Shell(folder, "LC_ALL=C.UTF-8 zip -qr " + option + " archive.zip assets"));
        // A wrong password does no harm to entries that are not encrypted, so only the round with
        // a password must fail.
        EXPECT_EQ(UnzipFile(archive, folder / "guessed", "wrong"), password.empty());
        ASSERT_TRUE(UnzipFile(archive, out, password));
        EXPECT_TRUE(Shell(folder, "diff -r assets out/assets && rm -r out"));
    }
}

TEST_F(Zips, CallbacksHearAndSkipEntries) {
    const auto meta = folder.Write("assets/a.txt.meta", "");
    ASSERT_TRUE(Zip({folder / "assets", meta}, archive, "", &listener));
    // A folder's own entry follows its contents. The .meta file inside the folder is left out, but
    // the same file named directly is packed under its bare name.
    EXPECT_THAT(std::exchange(listener.heard, {}),
                ElementsAre("assets/a.txt", "assets/sub/b.txt", "assets/sub/", "assets/",
                            "a.txt.meta", "done"));
    listener.refused = "assets/a.txt";
    ASSERT_TRUE(UnzipFile(std::make_unique<std::istringstream>(folder.Read("archive.zip")), out, "",
                          &listener));
    // Skipping an entry is no failure, and folder entries are not reported when unpacking.
    EXPECT_THAT(std::exchange(listener.heard, {}),
                ElementsAre("assets/sub/b.txt", "a.txt.meta", "done"));
    // Refusing a folder drops everything below it, and the run still ends well.
    listener.refused = "assets/";
    ASSERT_TRUE(Zip({folder / "assets"}, archive, "", &listener));
    EXPECT_THAT(listener.heard, ElementsAre("done"));
}

TEST_F(Zips, AFileThatFailsInsideAFolderFailsTheArchive) {
    // The link leads nowhere, so it cannot be read. The other entries are still packed, but the
    // folder holding it is not reported and the result is a failure.
    fs::create_symlink("nowhere", folder / "assets/broken");
    EXPECT_FALSE(Zip({folder / "assets"}, archive, "", &listener));
    EXPECT_THAT(listener.heard,
                ElementsAre("assets/a.txt", "assets/sub/b.txt", "assets/sub/", "failed"));
    EXPECT_FALSE(Zip({folder / "missing"}, archive));
    // Refusing a path does not excuse its absence.
    listener.refused = "missing";
    EXPECT_FALSE(Zip({folder / "missing"}, archive, "", &listener));
}

TEST_F(Zips, ExtractionStaysInsideAndNeverMakesOrFollowsALink) {
    fs::create_directory(out);
    fs::create_directory_symlink(folder.path(), out + "/link");
    // The names climb out, start at the root, pass through the planted link, or sit in a folder
    // that has no entry of its own.
    for (const auto& name :
         std::vector<std::string>{"../x", folder / "x", "link/x", "unlisted/x"}) {
        ZipWriter writer(archive);
        writer.Add({name, DateTime::Now(), 1}, "x");
        writer.Finish();
        EXPECT_FALSE(UnzipFile(archive, out, "", &listener)) << name;
        EXPECT_THAT(std::exchange(listener.heard, {}), ElementsAre("failed"));
        EXPECT_FALSE(fs::exists(folder / "x"));
    }
    // The -y option stores the link itself rather than the file behind it, so the archive holds a
    // link entry.
    ASSERT_TRUE(Shell(folder, "ln -s assets made && zip -qy links.zip made"));
    EXPECT_FALSE(UnzipFile(folder / "links.zip", out));
    EXPECT_FALSE(fs::is_symlink(out + "/made"));

    // The target name is already a link to a.txt. Writing through it would leave 1 byte there
    // instead of 100,000.
    fs::create_symlink(folder / "assets/a.txt", out + "/b.txt");
    ASSERT_TRUE(Zip({folder / "assets/sub/b.txt"}, archive));
    EXPECT_TRUE(UnzipFile(archive, out));
    EXPECT_EQ(folder.Read("assets/a.txt").size(), 100'000u);
}

TEST_F(Zips, ACutArchiveNeverPassesForWhole) {
    ASSERT_TRUE(Zip({folder / "assets"}, archive));
    const auto whole = folder.Read("archive.zip");
    for (std::size_t size = 0; size < whole.size(); size += 7) {
        // Without this, b.txt left from an earlier round could satisfy the check below.
        fs::remove_all(out);
        // A cut archive may still be accepted, but only if the last file came out whole.
        if (UnzipFile(folder.Write("cut.zip", whole.substr(0, size)), out)) {
            EXPECT_EQ(folder.Read("out/assets/sub/b.txt"), "b") << size;
        }
    }
    EXPECT_THROW(UnzipFile(std::as_bytes(std::span("this is no archive")), out), FormatError);
}

}  // namespace
}  // namespace Orvane::Core
