// What a path, bytes and built text can do with files. Every write replaces its file atomically.
// Unless said otherwise, a failure raises an IoError.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Orvane::Core {

namespace ByteExtender {

/// Makes the file's folder when it is missing.
void WriteToFile(std::string_view data, const std::string& file);

}  // namespace ByteExtender

namespace StringBuilderExtender {

/// Just the text: no byte-order mark and no line break.
void WriteToFile(std::string_view contents, const std::string& file);

}  // namespace StringBuilderExtender

namespace StringExtender {

/// A folder is no file.
bool Exists(const std::string& path);
bool NotExists(const std::string& path);
bool ExistsDir(const std::string& path);

/// These two do nothing when there is no such thing.
void DeleteFile(const std::string& path);
void DeleteDir(const std::string& dir);

std::string GetDirByFullPath(std::string_view fullPath);
/// As PathUtil::GetParentDir.
std::string GetParentDir(std::string_view dir, int layer = 1);
/// Gives the path back.
std::string CreateDirIfNotExists(const std::string& dirFullPath);

/// The names, not the paths, of the files directly in a folder; nothing when it does not exist.
std::optional<std::vector<std::string>> GetAllFiles(const std::string& dirFullPath,
                                                    std::string_view pattern = "*");
/// A folder's own folders, and then what each of them gives for one level less. One that cannot be
/// listed is reported on standard output and gives none.
std::vector<std::string> GetSubdirectories(const std::string& rootDirectory, int depth);

/// As IOExtender::WriteTo.
bool WriteToFile(std::string_view contents, const std::string& file);

/// In lower-case hexadecimal.
std::string GetMD5(const std::string& file);
std::string GetSHA1(const std::string& file);
std::string GetSHA256(const std::string& file);
/// MD5 with no leading zero on any byte, as stored hashes have it. A missing file is logged and
/// gives the empty text.
std::string GetFileHash(const std::string& filePath);

}  // namespace StringExtender
}  // namespace Orvane::Core
