/*
 * Handles each file as a whole, in calls that differ mainly in how they fail.
 * ReadFileForStringBuilder builds on ReadFileForStringMobile, through ReadFileForString, and so
 * inherits its logging. ReadFileForLines and MoveTo let errors reach the caller, WriteTo and
 * WriteFile turn them into false, and CopyTo logs an IoError and returns as usual. No state is
 * kept between calls.
 */
#include "orvane/core/files/io_extender.h"

#include <algorithm>
#include <filesystem>

#include <fcntl.h>

#include "orvane/base/errors.h"
#include "orvane/base/io/descriptor.h"
#include "orvane/base/io/files.h"
#include "orvane/base/text/strings.h"
#include "orvane/base/text/utf8.h"
#include "orvane/core/files/file_extenders.h"
#include "orvane/core/files/listing.h"
#include "orvane/core/logging/log_util.h"

namespace Orvane::Core::IOExtender {
namespace fs = std::filesystem;
namespace {

constexpr auto tag = "IOExtender";

}  // namespace

std::optional<std::string> ReadFileForStringMobile(const std::string& filePath) {
    if (StringExtender::NotExists(filePath)) {
        LogUtil::LogErrorFormat(tag, "ReadFileForStringMobile--->>> {0} 不存在", filePath);
        return std::nullopt;
    }
    // Opened outside the try, so an error raised here reaches the caller; only one raised while
    // reading or decoding becomes the empty text.
    const auto file = Descriptor::Open(filePath, O_RDONLY);
    try {
        std::string bytes;
        // The blocks are joined before they are decoded, since a character of several bytes may be
        // cut by the end of a block.
        file.ReadBlocks([&](std::string_view block) { bytes += block; });
        return Utf8::FromFileBytes(bytes);
    } catch (const IoError& error) {
        LogUtil::LogErrorFormat(tag, "ReadFileForStringMobile异常: {0}", error.what());
        return "";
    }
}

std::optional<std::string> ReadFileForStringBuilder(const std::string& filePath, char split) {
    auto text = ReadFileForString(filePath);
    // A missing file, a failed read and an empty file look the same to the caller from here on.
    if (!text || text->empty()) return std::nullopt;
    std::ranges::replace(*text, split, '|');
    return text;
}

std::vector<std::string> ReadFileForLines(const std::string& filePath) {
    // CR LF goes first; were lone CRs replaced before it, each pair would become two breaks and
    // add an empty line. "a\r\nb\rc\n" becomes "a\nb\nc\n", which splits into a, b, c and an empty
    // end.
    auto text = Strings::Replace(Utf8::FromFileBytes(Files::Read(filePath)), "\r\n", "\n");
    std::ranges::replace(text, '\r', '\n');
    auto lines = Strings::Split(text, '\n');
    // Drops just the one empty piece after a final break, so blank lines before it stay. Split
    // must give at least one piece, even for an empty text.
    if (lines.back().empty()) lines.pop_back();
    return lines;
}

bool WriteTo(std::string_view contents, const std::string& path) try {
    Files::Replace(path, Format("{0}{1}\n", Utf8::byteOrderMark, contents));
    return true;
} catch (const std::exception& error) {
    LogUtil::LogErrorFormat(tag, "文件写入异常：{0}", error.what());
    return false;
}

bool WriteFile(const std::string& file, std::string_view data, std::size_t length) try {
    // Without this test substr would quietly shorten the data: 5 asked of 3 bytes would append 3
    // and report success. Here nothing is appended.
    if (length > data.size()) throw RangeError(Format("There are no {0} bytes to write", length));
    Files::Append(file, data.substr(0, length));
    return true;
} catch (const std::exception& error) {
    LogUtil::LogErrorFormat(tag, "写入数据异常:{0}", error.what());
    return false;
}

std::int64_t GetFileLength(const std::string& file) {
    std::error_code error;
    const auto size = fs::file_size(file, error);
    // On failure file_size gives the largest unsigned value, which the cast would turn into -1, so
    // the error is looked at first.
    return error ? 0 : static_cast<std::int64_t>(size);
}

void MoveTo(const std::string& from, const std::string& to) {
    std::error_code error;
    // A rename may replace an existing target, so this is ruled out first. It also makes moving a
    // file onto itself fail.
    if (fs::exists(to, error)) {
        error = std::make_error_code(std::errc::file_exists);
    } else {
        fs::rename(from, to, error);
    }
    // A rename cannot cross file systems, so the contents are copied instead. The source is
    // removed only once the copy is written, and that removal also overwrites `error`; otherwise a
    // finished move would still throw below.
    if (error == std::errc::cross_device_link) {
        Files::Replace(to, Files::Read(from));
        fs::remove(from, error);
    }
    if (error) throw IoError(Format("Cannot move {0} to {1}: {2}", from, to, error.message()));
}

void CopyTo(const std::string& from, const std::string& to) try {
    if (StringExtender::NotExists(from))
        return LogUtil::LogErrorFormat(tag, "文件不存在：{0}", from);
    ByteExtender::WriteToFile(Files::Read(from), to);
    LogUtil::Log(tag, "File copied successfully.");
} catch (const IoError& error) {
    LogUtil::LogErrorFormat(tag, "文件拷贝异常:{0}", error.what());
}

std::vector<std::string> GetFilesByExtension(const std::string& path, std::string_view extension) {
    if (!StringExtender::ExistsDir(path)) return {};
    // "txt" becomes the pattern "*.txt". Wildcards in the extension keep their meaning.
    return Listing::FilesIn(path, Format("*.{0}", extension));
}

}  // namespace Orvane::Core::IOExtender
