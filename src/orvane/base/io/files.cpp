#include "orvane/base/io/files.h"

#include <atomic>
#include <cstdio>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "orvane/base/errors.h"
#include "orvane/base/io/descriptor.h"
#include "orvane/base/text/format.h"

namespace Orvane::Files {
namespace fs = std::filesystem;
namespace {

/// No other writer, in this process or another, picks the same name.
fs::path DraftBeside(const fs::path& path) {
    static std::atomic<unsigned> drafts;
    return path.parent_path() / Format(".draft-{0}-{1}", ::getpid(), drafts++);
}

void RenameDurably(const fs::path& from, const fs::path& to) {
    if (std::rename(from.c_str(), to.c_str()) != 0) RaiseSystemError("replace", to.native());
    Descriptor::Open(to.has_parent_path() ? to.parent_path() : ".", O_RDONLY | O_DIRECTORY).Sync();
}

}  // namespace

std::string Read(const fs::path& path) {
    const auto file = Descriptor::Open(path, O_RDONLY);
    std::string bytes;
    if (struct stat facts{}; ::fstat(file.number(), &facts) == 0) bytes.reserve(facts.st_size);
    file.ReadBlocks([&](std::string_view block) { bytes += block; });
    return bytes;
}

std::optional<std::string> ReadIfExists(const fs::path& path) {
    std::error_code ignored;
    if (fs::status(path, ignored).type() == fs::file_type::not_found) return std::nullopt;
    return Read(path);
}

void Replace(const fs::path& path, std::string_view bytes, unsigned mode) {
    const auto draft = DraftBeside(path);
    const int flags = O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW | O_CLOEXEC;
    const Descriptor file(::open(draft.c_str(), flags, mode), path);
    try {
        if (struct stat old{}; ::stat(path.c_str(), &old) == 0) {
            ::fchmod(file.number(), old.st_mode & 0777);
        }
        file.Write(bytes);
        file.Sync();
        RenameDurably(draft, path);
    } catch (...) {
        ::unlink(draft.c_str());
        throw;
    }
}

void Commit(const fs::path& from, const fs::path& to) {
    Descriptor::Open(from, O_RDONLY).Sync();
    RenameDurably(from, to);
}

void Append(const fs::path& path, std::string_view bytes) {
    Descriptor::Open(path, O_WRONLY | O_CREAT | O_APPEND).Write(bytes);
}

void CreateFolder(const fs::path& path) {
    std::error_code error;
    if (!path.empty()) fs::create_directories(path, error);
    if (error) throw IoError(Format("Cannot create {0}: {1}", path.native(), error.message()));
}

bool StaysInside(std::string_view name) {
    if (name.empty() || name.starts_with('/') || name.find('\0') != name.npos) return false;
    return *fs::path(name).lexically_normal().begin() != "..";
}

}  // namespace Orvane::Files
