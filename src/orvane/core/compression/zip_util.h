#pragma once

#include <cstddef>
#include <istream>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "orvane/base/compression/zip_archive.h"

/// Packs and extracts zip archives on the calling thread. A failure is logged and answered with
/// false, and what was finished before it stays on disk. An empty password means none.
namespace Orvane::Core::ZipUtil {

class ZipCallback {
public:
    virtual ~ZipCallback() = default;

    /// False skips the entry, and with a folder all that is in it. The size is not known yet.
    virtual bool OnPreZip(const ZipEntry& entry) { return true; }
    /// For a folder, after all that is in it.
    virtual void OnPostZip(const ZipEntry& entry) {}
    virtual void OnFinished(bool result) {}
};

class UnzipCallback {
public:
    virtual ~UnzipCallback() = default;

    /// False skips the entry.
    virtual bool OnPreUnzip(const ZipEntry& entry) { return true; }
    /// Only for files.
    virtual void OnPostUnzip(const ZipEntry& entry) {}
    virtual void OnFinished(bool result) {}
};

/// ".meta" files inside folders are left out.
bool Zip(const std::vector<std::string>& filesAndFolders, const std::string& outputPathName,
         const std::string& password = {}, ZipCallback* callback = nullptr);

/// The steps of Zip. `parentRelPath` is the enclosing folder's entry name without its "/", and
/// empty at the top.
bool ZipDirectory(const std::string& path, const std::string& parentRelPath, ZipWriter& archive,
                  ZipCallback* callback = nullptr);
bool ZipFile(const std::string& filePathName, const std::string& parentRelPath, ZipWriter& archive,
             ZipCallback* callback = nullptr);

/// Nothing is written outside `outputPath`: an entry that climbs out of it, is a link or lies
/// behind one fails. A file's folder must exist or come before it in the archive.
bool UnzipFile(const std::string& filePathName, const std::string& outputPath,
               const std::string& password = {}, UnzipCallback* callback = nullptr);

/// Unlike the form above, these two raise a FormatError for headers that cannot be read.
bool UnzipFile(std::span<const std::byte> fileBytes, const std::string& outputPath,
               const std::string& password = {}, UnzipCallback* callback = nullptr);
bool UnzipFile(std::unique_ptr<std::istream> inputStream, const std::string& outputPath,
               const std::string& password = {}, UnzipCallback* callback = nullptr);

}  // namespace Orvane::Core::ZipUtil
