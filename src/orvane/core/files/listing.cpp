/*
 * Walks a folder and gives the paths found, filtered by name for files. FilesIn and FoldersIn
 * share List, which does the walking, sorting and error translation; FilesIn then drops the names
 * that do not match its pattern.
 */
#include "orvane/core/files/listing.h"

#include <algorithm>
#include <filesystem>

#include <re2/re2.h>

#include "orvane/base/errors.h"
#include "orvane/base/text/format.h"
#include "orvane/base/text/strings.h"
#include "orvane/base/text/utf8.h"

namespace Orvane::Core::Listing {
namespace fs = std::filesystem;
namespace {

std::vector<std::string> List(const std::string& folder, Depth depth, bool wantsFolders) try {
    std::vector<std::string> paths;
    fs::recursive_directory_iterator entry(fs::absolute(folder),
                                           fs::directory_options::follow_directory_symlink);
    for (; entry != end(entry); ++entry) {
        // Must come before the iterator advances, as that is when it would enter the folder.
        if (depth == Depth::Direct) entry.disable_recursion_pending();
        // Whatever is not a folder counts as a file; a link is judged by what it points to.
        if (entry->is_directory() == wantsFolders) paths.push_back(entry->path());
    }
    std::ranges::sort(paths);
    return paths;
} catch (const fs::filesystem_error& error) {
    throw IoError(Format("Cannot list {0}: {1}", folder, error.code().message()));
}

}  // namespace

std::vector<std::string> FilesIn(const std::string& folder, std::string_view pattern, Depth depth) {
    auto paths = List(folder, depth, false);
    if (pattern == "*" || pattern == "*.*") return paths;

    // Quoting first makes every other sign literal, then the two quoted wildcards are turned back
    // into expressions: "a?.txt" becomes "a\?\.txt" and then "a.\.txt". The (?s) lets a wildcard
    // match a line break in a name too.
    const auto quoted = RE2::QuoteMeta(Utf8::Repaired(pattern));
    const RE2 names("(?s)" + Strings::Replace(Strings::Replace(quoted, "\\*", ".*"), "\\?", "."));
    std::erase_if(paths, [&](const fs::path& path) {
        return !RE2::FullMatch(Utf8::Repaired(path.filename().native()), names);
    });
    return paths;
}

std::vector<std::string> FoldersIn(const std::string& folder, Depth depth) {
    return List(folder, depth, true);
}

}  // namespace Orvane::Core::Listing
