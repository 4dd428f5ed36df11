/*
 * Builds the standard folder paths, converts between path styles, and lists, copies and deletes
 * folder trees. The listings all rest on Listing, and GetAllFilesInFolder and the filter by
 * extension pass through the overload that takes a pattern. CopyDirectory uses those listings to
 * recreate a tree and logs its failures, while DeleteDirectory raises them. Apart from the host's
 * folders, which are read anew on each call, no state is involved.
 */
#include "orvane/core/files/path_util.h"

#include <algorithm>
#include <filesystem>

#include "orvane/base/errors.h"
#include "orvane/base/io/files.h"
#include "orvane/base/text/strings.h"
#include "orvane/core/files/listing.h"
#include "orvane/core/logging/log_util.h"
#include "orvane/core/text/string_extender.h"
#include "orvane/engine/host/application.h"

namespace Orvane::Core::PathUtil {
namespace fs = std::filesystem;
using Listing::Depth;
namespace {

// A path that cannot be examined is treated like one that is no folder.
void RequireFolder(const std::string& path) {
    if (std::error_code error; !fs::is_directory(path, error))
        throw IoError(path + " is no folder");
}

}  // namespace

std::string DataPath() {
    return Application::host().appFolder + "/";
}

std::string PersistentDataPath() {
    return Application::host().persistentFolder + "/";
}

std::string StreamingAssetsPath() {
    return Application::host().builtInFolder + "/";
}

std::string FormatToEnginePath(std::string_view path) {
    return Strings::Replace(path, "\\", "/");
}

std::string FormatToSysFilePath(std::string_view path) {
    return Strings::Replace(path, "/", "\\");
}

std::string GetParentDir(std::string_view dir, int floor) {
    for (; floor > 0; --floor) {
        // Only "/" counts, so a path with backslashes needs FormatToEnginePath first. "a/b/c" with
        // a floor of 2 gives "a", but a final "/" uses up one step: "a/b/" gives "a/b". A floor of
        // 0 or less returns the path unchanged.
        const auto slash = dir.rfind('/');
        if (slash == dir.npos) throw RangeError(Format("\"{0}\" has no parent folder", dir));
        dir = dir.substr(0, slash);
    }
    return std::string(dir);
}

std::string GetFileExtension(std::string_view path) {
    return path.empty() ? "" : Strings::ToLower(StringExtender::GetExtension(path).value_or(""));
}

std::optional<std::string> FullPathToAssetPath(std::string_view fullPath) {
    // By whole names, so that a folder beside it whose name begins the same, or a ".." that climbs
    // out of it, is not taken for a part of it.
    const auto folder = fs::path(Application::host().appFolder).lexically_normal();
    // Backslashes are converted first, since they may otherwise be taken for part of a name. With
    // the app in "/app", "/app/x/../y.png" gives "y.png", while "/app2/y.png" gives
    // "../app2/y.png" and is refused below.
    const auto inside =
        fs::path(FormatToEnginePath(fullPath)).lexically_normal().lexically_relative(folder);
    if (inside.empty() || *inside.begin() == "..") return std::nullopt;
    // The app's folder itself comes out as ".", which would otherwise end up as "Assets/.".
    if (inside == ".") return std::string(AssetsFolderName);
    return Format("{0}/{1}", AssetsFolderName, inside.generic_string());
}

void GetFileInFolder(const std::string& dirName, std::string_view fileName,
                     std::vector<std::string>& outResult) {
    // Adds to what `outResult` already holds; it is not cleared, which is what lets the recursion
    // gather into one list.
    std::ranges::move(Listing::FilesIn(dirName, fileName), std::back_inserter(outResult));
    for (const auto& dir : Listing::FoldersIn(dirName)) GetFileInFolder(dir, fileName, outResult);
}

std::vector<std::string> GetSpecifyFilesInFolder(
    const std::string& path, const std::optional<std::vector<std::string>>& extensions,
    bool exclude) {
    auto files = GetAllFilesInFolder(path);
    std::erase_if(files, [&](const std::string& file) {
        // A file goes when being listed equals `exclude`. With ".png" listed and `exclude` false,
        // a .txt file gives false == false and is erased, while a .png file stays; true turns this
        // round. Without a list nothing is erased, but an empty list with `exclude` false erases
        // everything.
        return extensions &&
               (std::ranges::count(*extensions, GetFileExtension(file)) > 0) == exclude;
    });
    return files;
}

std::vector<std::string> GetSpecifyFilesInFolder(const std::string& path,
                                                 std::string_view pattern) {
    if (path.empty()) return {};
    return Listing::FilesIn(path, pattern, Depth::All);
}

std::vector<std::string> GetAllFilesInFolder(const std::string& path) {
    return GetSpecifyFilesInFolder(path, "*");
}

std::vector<std::string> GetAllDirsInFolder(const std::string& path) {
    return Listing::FoldersIn(path, Depth::All);
}

void CheckFileAndCreateDirWhenNeeded(const std::string& filePath) {
    // Makes the folder that is to hold the file, not the file.
    Files::CreateFolder(fs::path(filePath).parent_path());
}

void CheckDirAndCreateWhenNeeded(const std::string& folderPath) {
    Files::CreateFolder(folderPath);
}

void DeleteDirectory(const std::string& dirPath) {
    // remove_all reports no error for a missing path and would also delete a plain file, so both
    // are refused here.
    RequireFolder(dirPath);
    std::error_code error;
    fs::remove_all(dirPath, error);
    // What was deleted before the failure stays deleted.
    if (error) throw IoError(Format("Cannot delete {0}: {1}", dirPath, error.message()));
}

void CopyDirectory(const std::string& sourceDirectory, const std::string& targetDirectory) try {
    RequireFolder(targetDirectory);
    // The listings give absolute paths, so the source must be absolute too for the relative part
    // to come out right: "/s/a/b.txt" under "/s" lands in "/t/a/b.txt" for the target "/t".
    const auto source = fs::absolute(sourceDirectory);
    const auto target = [&](const fs::path& path) {
        return targetDirectory / path.lexically_relative(source);
    };
    // Both lists come first, since the target may lie inside the source.
    const auto files = GetAllFilesInFolder(source);
    // Folders come before files, so that each file has a place to go and empty folders are copied
    // too. Sorting puts a parent ahead of its children. Files of the same name in the target are
    // replaced, and others there are left.
    for (const auto& folder : GetAllDirsInFolder(source)) Files::CreateFolder(target(folder));
    for (const auto& file : files) Files::Replace(target(file), Files::Read(file));
} catch (const std::exception& error) {
    LogUtil::LogErrorFormat("PathUtil", "Copy Error:{0}", error.what());
}

}  // namespace Orvane::Core::PathUtil
