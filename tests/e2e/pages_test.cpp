#include <regex>
#include <sstream>

#include "orvane/base/errors.h"
#include "orvane/base/io/files.h"
#include "orvane/base/text/format.h"

#include "support/shell.h"
#include "support/staged_sample.h"

namespace Orvane::Testing {
namespace {

/// The lines of the page's first block of shell commands.
std::vector<std::string> ShellLinesOf(const std::string& page) {
    const auto text = Files::Read(InSource(page));
    const auto start = text.find("```sh\n");
    if (start == std::string::npos) throw MissingKeyError(page + " shows no commands");
    const auto end = text.find("\n```", start);
    std::vector<std::string> lines;
    std::istringstream block(text.substr(start + 6, end - start - 6));
    for (std::string line; std::getline(block, line);) lines.push_back(line);
    return lines;
}

TEST(PagesTest, TheProtectedFilePageReadsEveryFileThatTheBuildProtects) {
    const TempFolder folder;
    const auto pack = Format("ORVANE_PASSPHRASE='open sesame' '{0}'", InBuild("bin/orvane-pack"));
    ASSERT_TRUE(Shell(folder, pack + " keygen key >public"));
    folder.Write("settings.json", R"({"passPhrase": "open sesame", "contentPublicKey": ")" +
                                      folder.Read("public").substr(0, 64) + "\"}");
    ASSERT_TRUE(Shell(folder, Format("{0} build --settings settings.json --key key --built-in app "
                                     "--server server '{1}' >/dev/null",
                                     pack, InSource("sample/content"))));

    // The page's own lines: how the key is made, and the one after "# Read".
    const auto lines = ShellLinesOf("docs/formats/protected-file.md");
    const auto keyLine =
        std::ranges::find_if(lines, [](auto& line) { return line.starts_with("key="); });
    const auto readLine = std::ranges::find(lines, "# Read");
    ASSERT_NE(keyLine, lines.end());
    ASSERT_LT(readLine + 1, lines.end());
    for (const auto* file : {"app/Configs/appConfig.json", "server/CDN/PC/Version/gameVersion.json",
                             "server/CDN/PC/Version/UpdateNotice/v1.1.0.json"}) {
        const auto read = std::regex_replace(readLine[1], std::regex("protected\\.json"), file);
        EXPECT_TRUE(Shell(
            folder, Format("PASS_PHRASE='open sesame'; {0}; {1} >plain.json", *keyLine, read)))
            << file;
        EXPECT_TRUE(Shell(folder, Format("ORVANE_PASSPHRASE='open sesame' '{0}' unprotect '{1}' "
                                         "theirs.json && cmp plain.json theirs.json",
                                         InBuild("bin/orvane-pack"), file)))
            << file;
    }
}

}  // namespace
}  // namespace Orvane::Testing
