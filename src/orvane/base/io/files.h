#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

/// Whole files as bytes. A failure raises an IoError that names the file. Usable from any thread.
namespace Orvane::Files {

std::string Read(const std::filesystem::path& path);
/// Nothing when there is no such file.
std::optional<std::string> ReadIfExists(const std::filesystem::path& path);

/// Whatever happens, even a loss of power, the file holds either all its old bytes or all the new
/// ones. Its folder must exist. A file that is replaced keeps its permissions, and a new one gets
/// `mode` less the process's mask. The draft that a process killed during a write of the same file
/// left beside it is removed.
void Replace(const std::filesystem::path& path, std::string_view bytes, unsigned mode = 0666);

/// With the promise of Replace, but only where there is no file of that name yet: false, and
/// nothing written, where there is. Of several processes that create one file at once, one wins.
[[nodiscard]] bool Create(const std::filesystem::path& path, std::string_view bytes,
                          unsigned mode = 0666);

/// Moves a finished file over `to`, on the same file system, with the promise of Replace.
void Commit(const std::filesystem::path& from, const std::filesystem::path& to);

/// Creates the file when it is missing.
void Append(const std::filesystem::path& path, std::string_view bytes);

/// With its missing parents. Nothing happens for an empty path or a folder that exists.
void CreateFolder(const std::filesystem::path& path);

/// Whether the process of that number, which a file left by a writer names, may still write it:
/// one that the system will not tell of, and a number of 0 or less, count as running.
bool IsProcessRunning(int process);

/// Whether a name from outside, put after a folder and "/", stays in that folder: it is not
/// empty, not absolute, holds no NUL and does not climb out through "..".
bool StaysInside(std::string_view name);

}  // namespace Orvane::Files
