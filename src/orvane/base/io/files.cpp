#include "orvane/base/io/files.h"

#include <atomic>
#include <cerrno>
#include <climits>
#include <csignal>
#include <cstdio>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "orvane/base/errors.h"
#include "orvane/base/io/descriptor.h"
#include "orvane/base/text/format.h"
#include "orvane/base/text/parse.h"

namespace Orvane::Files {
namespace fs = std::filesystem;
namespace {

constexpr std::string_view draftMark = ".draft-";

/// It names the process that writes it, so that a later writer can tell a draft that was left
/// behind, and its target, cut to fit into a file name.
std::string DraftName(pid_t writer, unsigned number, const std::string& target) {
    const auto name = Format("{0}{1}-{2}-", draftMark, writer, number);
    return name + target.substr(0, NAME_MAX - name.size());
}

/// No other writer, in this process or another, picks the same name.
fs::path DraftBeside(const fs::path& path) {
    static std::atomic<unsigned> drafts;
    return path.parent_path() / DraftName(::getpid(), drafts++, path.filename().native());
}

/// The process that wrote the file of this name as a draft of `target`; nothing for any other file.
std::optional<pid_t> WriterOf(const std::string& name, const std::string& target) {
    if (!name.starts_with(draftMark)) return std::nullopt;
    const auto rest = std::string_view(name).substr(draftMark.size());
    const auto writerEnd = rest.find('-');
    const auto numberEnd = writerEnd == rest.npos ? rest.npos : rest.find('-', writerEnd + 1);
    if (numberEnd == rest.npos) return std::nullopt;
    const auto writer = ParseNumber<pid_t>(rest.substr(0, writerEnd));
    const auto number =
        ParseNumber<unsigned>(rest.substr(writerEnd + 1, numberEnd - writerEnd - 1));
    if (!writer || !number || DraftName(*writer, *number, target) != name) return std::nullopt;
    return writer;
}

/// A process that was killed in the middle of a write leaves its draft. Those of live processes
/// may still be written, and the drafts of other files are theirs to clear.
void RemoveLeftDrafts(const fs::path& path) {
    const auto target = path.filename().native();
    std::error_code error;
    for (fs::directory_iterator entry(path.has_parent_path() ? path.parent_path() : ".", error),
         end;
         !error && entry != end; entry.increment(error)) {
        const auto writer = WriterOf(entry->path().filename().native(), target);
        std::error_code ignored;
        if (writer && !IsProcessRunning(*writer)) fs::remove(entry->path(), ignored);
    }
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
    // First, since on a full disk their room may be what this write needs.
    RemoveLeftDrafts(path);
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

bool Create(const fs::path& path, std::string_view bytes, unsigned mode) {
    RemoveLeftDrafts(path);
    const auto draft = DraftBeside(path);
    const int flags = O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC;
    const Descriptor file(::open(draft.c_str(), flags, mode), path);
    try {
        file.Write(bytes);
        file.Sync();
        // Unlike a rename, a link never takes the place of a file.
        const bool isNew = ::link(draft.c_str(), path.c_str()) == 0;
        if (!isNew && errno != EEXIST) RaiseSystemError("create", path.native());
        ::unlink(draft.c_str());
        if (isNew) {
            Descriptor::Open(path.has_parent_path() ? path.parent_path() : ".",
                             O_RDONLY | O_DIRECTORY)
                .Sync();
        }
        return isNew;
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

bool IsProcessRunning(int process) {
    return process <= 0 || process == ::getpid() || ::kill(process, 0) == 0 || errno == EPERM;
}

bool StaysInside(std::string_view name) {
    if (name.empty() || name.starts_with('/') || name.find('\0') != name.npos) return false;
    return *fs::path(name).lexically_normal().begin() != "..";
}

}  // namespace Orvane::Files
