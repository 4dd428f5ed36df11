#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// Reads, writes and moves single files. Unless said otherwise, a failure raises an IoError.
namespace Orvane::Core::IOExtender {

/// The text without its byte-order mark. A missing file gives nothing, and one that fails while it
/// is read the empty text; both are logged.
std::optional<std::string> ReadFileForStringMobile(const std::string& filePath);
inline std::optional<std::string> ReadFileForString(const std::string& filePath) {
    return ReadFileForStringMobile(filePath);
}
/// With "|" for every `split`; nothing for an empty file too.
std::optional<std::string> ReadFileForStringBuilder(const std::string& filePath, char split);
/// Without their breaks, which may be LF, CR or CR LF.
std::vector<std::string> ReadFileForLines(const std::string& filePath);

/// Replaces the file, atomically, with a byte-order mark, the text and a line feed. Its folder must
/// exist. A failure is logged and gives false.
bool WriteTo(std::string_view contents, const std::string& path);
/// Appends the first `length` bytes. A failure is logged and gives false.
bool WriteFile(const std::string& file, std::string_view data, std::size_t length);

/// 0 when there is no such file.
std::int64_t GetFileLength(const std::string& file);

/// Never replaces a file.
void MoveTo(const std::string& from, const std::string& to);
/// Makes the folder of `to` when it is missing. The outcome is logged.
void CopyTo(const std::string& from, const std::string& to);

/// The full paths of the files directly in a folder, if it exists. `extension` has no dot.
std::vector<std::string> GetFilesByExtension(const std::string& path, std::string_view extension);

}  // namespace Orvane::Core::IOExtender
