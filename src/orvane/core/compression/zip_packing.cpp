#include <filesystem>

#include "orvane/base/io/files.h"
#include "orvane/core/compression/zip_util.h"
#include "orvane/core/files/listing.h"
#include "orvane/core/logging/log_util.h"

namespace Orvane::Core::ZipUtil {
namespace fs = std::filesystem;
namespace {

std::string EntryName(const std::string& path, const std::string& parentRelPath) {
    auto normal = fs::absolute(path).lexically_normal();
    if (!normal.has_filename()) normal = normal.parent_path();
    return parentRelPath / normal.filename();
}

bool Pack(const std::vector<std::string>& paths, const std::string& outputPathName,
          const std::string& password, ZipCallback* callback) try {
    ZipWriter archive(outputPathName, password);
    for (const auto& path : paths) {
        // Checked here, before a callback could skip what is not there.
        if (!fs::is_directory(path) && !fs::is_regular_file(path))
            throw IoError(path + " is neither a file nor a folder");
        const auto pack = fs::is_directory(path) ? ZipDirectory : ZipFile;
        if (!pack(path, "", archive, callback)) return false;
    }
    archive.Finish();
    return true;
} catch (const std::exception& error) {
    LogUtil::LogErrorFormat("ZipUtil", "ZipFile: {0}", error.what());
    return false;
}

}  // namespace

bool Zip(const std::vector<std::string>& filesAndFolders, const std::string& outputPathName,
         const std::string& password, ZipCallback* callback) {
    const bool result =
        !outputPathName.empty() && Pack(filesAndFolders, outputPathName, password, callback);
    if (callback) callback->OnFinished(result);
    return result;
}

bool ZipDirectory(const std::string& path, const std::string& parentRelPath, ZipWriter& archive,
                  ZipCallback* callback) try {
    const auto name = EntryName(path, parentRelPath);
    const ZipEntry entry{name + "/", DateTime::Now()};
    if (callback && !callback->OnPreZip(entry)) return true;
    archive.Add(entry);

    bool isComplete = true;
    for (const auto& file : Listing::FilesIn(path)) {
        if (!file.ends_with(".meta") && !ZipFile(file, name, archive, callback)) isComplete = false;
    }
    for (const auto& folder : Listing::FoldersIn(path)) {
        if (!ZipDirectory(folder, name, archive, callback)) return false;
    }
    if (isComplete && callback) callback->OnPostZip(entry);
    return isComplete;
} catch (const std::exception& error) {
    LogUtil::LogErrorFormat("ZipUtil", "ZipDirectory: {0}", error.what());
    return false;
}

bool ZipFile(const std::string& filePathName, const std::string& parentRelPath, ZipWriter& archive,
             ZipCallback* callback) try {
    ZipEntry entry{EntryName(filePathName, parentRelPath), DateTime::Now()};
    if (callback && !callback->OnPreZip(entry)) return true;
    // Reading a pipe or a device might never end.
    if (!fs::is_regular_file(filePathName)) throw IoError(filePathName + " is no file");

    const auto bytes = Files::Read(filePathName);
    entry.size = std::ssize(bytes);
    archive.Add(entry, bytes);
    if (callback) callback->OnPostZip(entry);
    return true;
} catch (const std::exception& error) {
    LogUtil::LogErrorFormat("ZipUtil", "ZipFile: {0}", error.what());
    return false;
}

}  // namespace Orvane::Core::ZipUtil
