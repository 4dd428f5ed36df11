#include "orvane/core/files/file_extenders.h"

#include <filesystem>
#include <iostream>

#include <unistd.h>

#include "orvane/base/crypto/digest.h"
#include "orvane/base/crypto/encoding.h"
#include "orvane/base/errors.h"
#include "orvane/base/io/descriptor.h"
#include "orvane/base/io/files.h"
#include "orvane/core/files/io_extender.h"
#include "orvane/core/files/listing.h"
#include "orvane/core/files/path_util.h"
#include "orvane/core/logging/log_util.h"

namespace Orvane::Core {
namespace fs = std::filesystem;

void ByteExtender::WriteToFile(std::string_view data, const std::string& file) {
    PathUtil::CheckFileAndCreateDirWhenNeeded(file);
    Files::Replace(file, data);
}

void StringBuilderExtender::WriteToFile(std::string_view contents, const std::string& file) {
    Files::Replace(file, contents);
}

namespace StringExtender {
namespace {

std::string HexDigest(DigestKind kind, const std::string& file) try {
    return Hex::Encode(Digest::OfFile(kind, file));
} catch (const Error& error) {
    throw IoError(Format("md5file() fail, error:{0}", error.what()));
}

}  // namespace

bool Exists(const std::string& path) {
    std::error_code ignored;
    return fs::exists(path, ignored) && !ExistsDir(path);
}

bool NotExists(const std::string& path) {
    return !Exists(path);
}

bool ExistsDir(const std::string& path) {
    std::error_code ignored;
    return fs::is_directory(path, ignored);
}

void DeleteFile(const std::string& path) {
    if (Exists(path) && ::unlink(path.c_str()) != 0) RaiseSystemError("delete", path);
}

void DeleteDir(const std::string& dir) {
    if (ExistsDir(dir)) PathUtil::DeleteDirectory(dir);
}

std::string GetDirByFullPath(std::string_view fullPath) {
    return fs::path(fullPath).parent_path();
}

std::string GetParentDir(std::string_view dir, int layer) {
    return PathUtil::GetParentDir(dir, layer);
}

std::string CreateDirIfNotExists(const std::string& dirFullPath) {
    Files::CreateFolder(dirFullPath);
    return dirFullPath;
}

std::optional<std::vector<std::string>> GetAllFiles(const std::string& dirFullPath,
                                                    std::string_view pattern) {
    if (!ExistsDir(dirFullPath)) return std::nullopt;
    auto files = Listing::FilesIn(dirFullPath, pattern);
    for (auto& file : files) file = fs::path(file).filename();
    return files;
}

std::vector<std::string> GetSubdirectories(const std::string& rootDirectory, int depth) try {
    if (depth <= 0) return {};
    const auto direct = Listing::FoldersIn(rootDirectory);
    auto folders = direct;
    for (const auto& folder : direct) {
        std::ranges::move(GetSubdirectories(folder, depth - 1), std::back_inserter(folders));
    }
    return folders;
} catch (const IoError& error) {
    std::cout << "An error occurred: " << error.what() << '\n' << std::flush;
    return {};
}

bool WriteToFile(std::string_view contents, const std::string& file) {
    return IOExtender::WriteTo(contents, file);
}

std::string GetMD5(const std::string& file) {
    return HexDigest(DigestKind::Md5, file);
}

std::string GetSHA1(const std::string& file) {
    return HexDigest(DigestKind::Sha1, file);
}

std::string GetSHA256(const std::string& file) {
    return HexDigest(DigestKind::Sha256, file);
}

std::string GetFileHash(const std::string& filePath) {
    if (NotExists(filePath)) {
        LogUtil::LogErrorFormat("StringExtender", "文件hash获取失败：{0}",
                                Format("There is no file {0}", filePath));
        return {};
    }
    std::string hash;
    for (const unsigned char byte : Digest::OfFile(DigestKind::Md5, filePath)) {
        hash += ToText(byte, "x");
    }
    return hash;
}

}  // namespace StringExtender
}  // namespace Orvane::Core
