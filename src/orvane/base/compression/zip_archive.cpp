/*
 * Writes and reads zip archives with libarchive, which reaches the data through callbacks: the
 * writer's go to a Descriptor, the reader's come from a std::istream. Each object hands its own
 * address to the library, so it must not move. A writer takes Add for each entry and then Finish;
 * a reader takes Next and, where the bytes are wanted, CopyTo before the following Next. Check
 * turns the library's negative statuses into exceptions.
 */
#include "orvane/base/compression/zip_archive.h"

#include <array>
#include <clocale>

#include <archive.h>
#include <archive_entry.h>
#include <fcntl.h>

namespace Orvane {
namespace {

constexpr std::size_t blockSize = 16384;

/// libarchive takes names to be in the thread's locale, which is plain ASCII unless someone says
/// so.
class Utf8Names {
public:
    Utf8Names() {
        // Made once and kept until the process ends. uselocale affects the calling thread alone,
        // so other threads keep their locale.
        static auto* const utf8 = ::newlocale(LC_CTYPE_MASK, "C.UTF-8", nullptr);
        before_ = ::uselocale(utf8);
    }
    ~Utf8Names() { ::uselocale(before_); }
    Utf8Names(const Utf8Names&) = delete;
    Utf8Names& operator=(const Utf8Names&) = delete;

private:
    locale_t before_;
};

std::string_view ReasonOf(archive* archive) {
    const char* reason = archive_error_string(archive);
    return reason ? reason : "it is cut short";
}

}  // namespace

ZipWriter::ZipWriter(const std::filesystem::path& path, const std::string& password)
    : file_(Descriptor::Open(path, O_WRONLY | O_CREAT | O_TRUNC)),
      archive_(archive_write_new(), archive_write_free) {
    // The library is C code, so an IoError must not pass through it. Its text is stored in the
    // archive instead, and Check raises it again from there.
    const auto write = [](archive* archive, void* self, const void* bytes,
                          std::size_t size) -> la_ssize_t {
        try {
            const auto& writer = *static_cast<ZipWriter*>(self);
            // An abandoned writer reports success but drops the bytes, since freeing an open
            // archive closes it, and closing would write the directory.
            if (!writer.isAbandoned_) writer.file_.Write({static_cast<const char*>(bytes), size});
            return static_cast<la_ssize_t>(size);
        } catch (const IoError& error) {
            archive_set_error(archive, EIO, "%s", error.what());
            return -1;
        }
    };
    auto* zip = archive_.get();
    Check(archive_write_set_format_zip(zip));
    Check(archive_write_set_options(zip, "compression=deflate,compression-level=6"));
    // Zero turns off the library's blocking, so output is neither gathered into blocks nor padded
    // at the end.
    Check(archive_write_set_bytes_per_block(zip, 0));
    if (!password.empty()) {
        Check(archive_write_set_options(zip, "encryption=zipcrypt"));
        Check(archive_write_set_passphrase(zip, password.c_str()));
    }
    Check(archive_write_open(zip, this, nullptr, write, nullptr));
}

ZipWriter::~ZipWriter() {
    // The members are destroyed after this, in reverse order. archive_ must stay declared last,
    // because freeing it can still call the write callback, which uses file_ and this flag.
    isAbandoned_ = true;
}

void ZipWriter::Add(const ZipEntry& entry, std::string_view bytes) {
    const Utf8Names utf8;
    const std::unique_ptr<archive_entry, void (*)(archive_entry*)> header(archive_entry_new(),
                                                                          archive_entry_free);
    const auto seconds = entry.time.ToUtc().unixTime().ticks() / TimeSpan::ticksPerSecond;
    archive_entry_copy_pathname(header.get(), entry.name.c_str());
    archive_entry_set_mode(header.get(), entry.isFolder() ? AE_IFDIR | 0755 : AE_IFREG | 0644);
    archive_entry_set_mtime(header.get(), seconds, 0);
    // The size is declared before the data, so the bytes must be complete here. A folder usually
    // has none, and then the data call is skipped.
    archive_entry_set_size(header.get(), std::ssize(bytes));

    Check(archive_write_header(archive_.get(), header.get()));
    if (!bytes.empty()) Check(archive_write_data(archive_.get(), bytes.data(), bytes.size()));
    Check(archive_write_finish_entry(archive_.get()));
}

void ZipWriter::Finish() {
    // Closing still writes the directory through the callback, so Sync has to come after it.
    Check(archive_write_close(archive_.get()));
    file_.Sync();
}

void ZipWriter::Check(std::int64_t status) const {
    // ARCHIVE_WARN is negative too, so even a warning raises an error.
    if (status < 0)
        throw IoError(Format("Cannot write the archive: {0}", ReasonOf(archive_.get())));
}

ZipReader::ZipReader(std::istream& stream, const std::string& password)
    : stream_(stream),
      start_(stream.tellg()),
      block_(blockSize, '\0'),
      archive_(archive_read_new(), archive_read_free) {
    const auto read = [](archive*, void* self, const void** bytes) -> la_ssize_t {
        auto& reader = *static_cast<ZipReader*>(self);
        *bytes = reader.block_.data();
        // A short read at the end sets the fail bit but not the bad bit, so gcount is still
        // returned, and 0 tells the library that the stream is over.
        reader.stream_.read(reader.block_.data(), blockSize);
        return reader.stream_.bad() ? ARCHIVE_FATAL : reader.stream_.gcount();
    };
    const auto seek = [](archive*, void* self, la_int64_t offset, int from) -> la_int64_t {
        auto& reader = *static_cast<ZipReader*>(self);
        // Reaching the end leaves the fail bit set, and with it the seek would do nothing.
        reader.stream_.clear();
        if (from == SEEK_SET) {
            // The archive may begin inside the stream. With start_ at 100, offset 40 goes to byte
            // 140, and 40 is reported back.
            reader.stream_.seekg(reader.start_ + offset);
        } else {
            reader.stream_.seekg(offset, from == SEEK_END ? std::ios::end : std::ios::cur);
        }
        return reader.stream_ ? std::streamoff(reader.stream_.tellg() - reader.start_)
                              : ARCHIVE_FATAL;
    };
    // An exception must not pass through the library.
    stream_.exceptions({});
    auto* zip = archive_.get();
    Check(archive_read_support_format_zip(zip));
    if (!password.empty()) Check(archive_read_add_passphrase(zip, password.c_str()));
    // tellg gives -1 for a stream that cannot seek. The library then gets no seek callback and
    // reads from front to back.
    if (start_ >= 0) Check(archive_read_set_seek_callback(zip, seek));
    Check(archive_read_open(zip, this, nullptr, read, nullptr));
}

std::optional<ZipEntry> ZipReader::Next() {
    const Utf8Names utf8;
    archive_entry* header = nullptr;
    const int status = archive_read_next_header(archive_.get(), &header);
    // ARCHIVE_EOF is positive, so Check would let it pass.
    if (status == ARCHIVE_EOF) return std::nullopt;
    Check(status);

    const char* name = archive_entry_pathname(header);
    const auto type = archive_entry_filetype(header);
    const auto seconds = static_cast<double>(archive_entry_mtime(header));
    return ZipEntry{.name = name ? name : "",
                    .time = DateTime::FromUnixTime(TimeSpan::FromSeconds(seconds)).ToLocal(),
                    .size = archive_entry_size(header),
                    .isSpecial = type != AE_IFREG && type != AE_IFDIR};
}

void ZipReader::CopyTo(const Descriptor& file) {
    std::array<char, blockSize> block;
    // Zero ends the entry and the loop. A negative count is true as a condition, so it gets to
    // Check before it is used as a size.
    while (const auto count = archive_read_data(archive_.get(), block.data(), block.size())) {
        Check(count);
        file.Write({block.data(), static_cast<std::size_t>(count)});
    }
}

void ZipReader::Check(std::int64_t status) const {
    if (status < 0) throw FormatError(Format("Bad zip archive: {0}", ReasonOf(archive_.get())));
}

}  // namespace Orvane
