#pragma once

#include <cstdint>
#include <filesystem>
#include <istream>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "orvane/base/io/descriptor.h"
#include "orvane/base/time/date_time.h"

struct archive;

namespace Orvane {

struct ZipEntry {
    /// UTF-8, with "/" between its elements and after a folder's.
    std::string name;
    /// Local time.
    DateTime time;
    std::int64_t size = 0;
    /// A link or a device, which only foreign archives hold.
    bool isSpecial = false;

    bool isFolder() const { return name.ends_with('/'); }
};

/// Writes a zip archive, deflated at level 6. A failure raises an IoError.
class ZipWriter {
public:
    /// Replaces the file. A password gives the traditional protection that every zip tool reads,
    /// and that does not stop a determined attacker.
    explicit ZipWriter(const std::filesystem::path& path, const std::string& password = {});
    /// Without Finish the file lacks its directory, so that no tool takes it for complete.
    ~ZipWriter();
    ZipWriter(const ZipWriter&) = delete;
    ZipWriter& operator=(const ZipWriter&) = delete;

    void Add(const ZipEntry& entry, std::string_view bytes = {});
    void Finish();

private:
    void Check(std::int64_t status) const;

    Descriptor file_;
    bool isAbandoned_ = false;
    std::unique_ptr<archive, int (*)(archive*)> archive_;
};

/// Reads a zip archive in order. A damaged one and a wrong password raise a FormatError.
class ZipReader {
public:
    /// The stream must outlive the reader, and need not be able to seek.
    explicit ZipReader(std::istream& stream, const std::string& password = {});
    ZipReader(const ZipReader&) = delete;
    ZipReader& operator=(const ZipReader&) = delete;

    /// Nothing after the last. Its name is whatever the archive says: check it before use.
    std::optional<ZipEntry> Next();
    /// The bytes of the entry that Next gave, a block at a time.
    void CopyTo(const Descriptor& file);

private:
    void Check(std::int64_t status) const;

    std::istream& stream_;
    std::streamoff start_;
    std::string block_;
    std::unique_ptr<archive, int (*)(archive*)> archive_;
};

}  // namespace Orvane
