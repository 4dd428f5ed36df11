#include <filesystem>
#include <fstream>

#include <boost/interprocess/streams/bufferstream.hpp>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "orvane/base/crypto/encoding.h"
#include "orvane/base/crypto/random_bytes.h"
#include "orvane/base/io/files.h"
#include "orvane/core/compression/zip_util.h"
#include "orvane/core/logging/log_util.h"

namespace Orvane::Core::ZipUtil {
namespace fs = std::filesystem;
namespace {

/// Opens one element after the other, so that the system itself refuses any that is a link.
Descriptor EnterFolder(const std::string& root, const fs::path& relative, bool creates) {
    auto folder = Descriptor::Open(root, O_RDONLY | O_DIRECTORY);
    for (const auto& element : relative) {
        if (creates) ::mkdirat(folder.number(), element.c_str(), 0777);
        constexpr int flags = O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC;
        folder = Descriptor(::openat(folder.number(), element.c_str(), flags), relative);
    }
    return folder;
}

/// Renaming replaces a link instead of writing through it, and keeps the old file when the entry
/// proves damaged.
void WriteFile(ZipReader& archive, const Descriptor& folder, const fs::path& relative) {
    const auto draft = ".draft-" + Hex::Encode(RandomBytes(8));
    constexpr int flags = O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC;
    const int in = folder.number();
    try {
        archive.CopyTo(Descriptor(::openat(in, draft.c_str(), flags, 0666), relative));
        if (::renameat(in, draft.c_str(), in, relative.filename().c_str()) != 0) {
            RaiseSystemError("replace", relative.native());
        }
    } catch (...) {
        ::unlinkat(in, draft.c_str(), 0);
        throw;
    }
}

bool ExtractEntry(ZipReader& archive, const ZipEntry& entry, const std::string& outputPath,
                  UnzipCallback* callback) try {
    if (!Files::StaysInside(entry.name)) throw IoError("It lies outside the output folder");
    if (entry.isSpecial) throw IoError("It is neither a file nor a folder");

    const auto relative = fs::path(entry.name).lexically_normal();
    const auto folder = EnterFolder(outputPath, relative.parent_path(), entry.isFolder());
    if (entry.isFolder()) return true;
    WriteFile(archive, folder, relative);
    if (callback) callback->OnPostUnzip(entry);
    return true;
} catch (const std::exception& error) {
    LogUtil::LogErrorFormat("ZipUtil", "UnzipFile:{0}", entry.name + ": " + error.what());
    return false;
}

bool Extract(std::istream& stream, const std::string& outputPath, const std::string& password,
             UnzipCallback* callback) {
    if (outputPath.empty()) return false;
    Files::CreateFolder(outputPath);
    ZipReader archive(stream, password);
    while (const auto entry = archive.Next()) {
        if (entry->name.empty() || (callback && !callback->OnPreUnzip(*entry))) continue;
        if (!ExtractEntry(archive, *entry, outputPath, callback)) return false;
    }
    return true;
}

bool ExtractFile(const std::string& path, const std::string& outputPath,
                 const std::string& password, UnzipCallback* callback) try {
    std::ifstream stream(path, std::ios::binary);
    if (!stream) RaiseSystemError("open", path);
    return Extract(stream, outputPath, password, callback);
} catch (const std::exception& error) {
    LogUtil::LogErrorFormat("ZipUtil", "UnzipFile: {0}", error.what());
    return false;
}

bool Finish(UnzipCallback* callback, bool result) {
    if (callback) callback->OnFinished(result);
    return result;
}

}  // namespace

bool UnzipFile(const std::string& filePathName, const std::string& outputPath,
               const std::string& password, UnzipCallback* callback) {
    return Finish(callback, !filePathName.empty() &&
                                ExtractFile(filePathName, outputPath, password, callback));
}

bool UnzipFile(std::span<const std::byte> fileBytes, const std::string& outputPath,
               const std::string& password, UnzipCallback* callback) {
    const auto* bytes = reinterpret_cast<const char*>(fileBytes.data());
    boost::interprocess::ibufferstream stream(bytes, fileBytes.size());
    return Finish(callback, bytes && Extract(stream, outputPath, password, callback));
}

bool UnzipFile(std::unique_ptr<std::istream> inputStream, const std::string& outputPath,
               const std::string& password, UnzipCallback* callback) {
    return Finish(callback, inputStream && Extract(*inputStream, outputPath, password, callback));
}

}  // namespace Orvane::Core::ZipUtil
