#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// The standard folders, the rules for writing paths, and work on whole folders. Unless said
/// otherwise, a failure of the file system raises an IoError.
namespace Orvane::Core::PathUtil {

inline constexpr std::string_view AssetsFolderName = "Assets";

/// The app's folder, the writable folder and the built-in content's folder, each with a final "/".
std::string DataPath();
std::string PersistentDataPath();
std::string StreamingAssetsPath();

/// With "/" for every backslash.
std::string FormatToEnginePath(std::string_view path);
/// With a backslash for every "/".
std::string FormatToSysFilePath(std::string_view path);

/// Cuts at the last "/", `floor` times. Raises a RangeError when none is left.
std::string GetParentDir(std::string_view dir, int floor = 1);
/// With its dot, in lower case; empty when there is none.
std::string GetFileExtension(std::string_view path);
/// "Assets/..." for a path in the app's folder, and nothing for any other.
std::optional<std::string> FullPathToAssetPath(std::string_view fullPath);

// These give full paths, at any depth. Patterns are those of Listing::FilesIn.

/// Appends a folder's own files before those of the folders in it.
void GetFileInFolder(const std::string& dirName, std::string_view fileName,
                     std::vector<std::string>& outResult);
/// `extensions` are as GetFileExtension gives them. An empty path has no files.
std::vector<std::string> GetSpecifyFilesInFolder(
    const std::string& path, const std::optional<std::vector<std::string>>& extensions,
    bool exclude);
std::vector<std::string> GetSpecifyFilesInFolder(const std::string& path, std::string_view pattern);
std::vector<std::string> GetAllFilesInFolder(const std::string& path);
std::vector<std::string> GetAllDirsInFolder(const std::string& path);

void CheckFileAndCreateDirWhenNeeded(const std::string& filePath);
void CheckDirAndCreateWhenNeeded(const std::string& folderPath);

/// With everything in it; a link goes, and what it points to stays.
void DeleteDirectory(const std::string& dirPath);
/// Into a folder that exists. The first failure is logged and ends the copy.
void CopyDirectory(const std::string& sourceDirectory, const std::string& targetDirectory);

}  // namespace Orvane::Core::PathUtil
