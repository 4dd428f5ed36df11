#include "orvane/content/builder/output_folders.h"

#include <cstdio>
#include <utility>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "orvane/base/errors.h"
#include "orvane/base/io/files.h"
#include "orvane/base/text/format.h"
#include "orvane/base/text/parse.h"

namespace Orvane::AssetsKit {
namespace fs = std::filesystem;
namespace {

bool IsSameFolder(const Descriptor& one, const Descriptor& other) {
    struct stat first{}, second{};
    return ::fstat(one.number(), &first) == 0 && ::fstat(other.number(), &second) == 0 &&
           first.st_dev == second.st_dev && first.st_ino == second.st_ino;
}

/// The stage of a build carries the number of its process, so that a later build can tell one
/// that is left over from one that is still being written.
std::string StagePrefix(const fs::path& target) {
    return "." + target.filename().native() + ".new-";
}

void RemoveLeftStages(const fs::path& target) {
    const auto prefix = StagePrefix(target);
    std::error_code error;
    for (fs::directory_iterator entry(target.parent_path(), error), end; !error && entry != end;
         entry.increment(error)) {
        const auto name = entry->path().filename().native();
        if (!name.starts_with(prefix)) continue;
        const auto writer = ParseNumber<pid_t>(std::string_view(name).substr(prefix.size()));
        std::error_code ignored;
        if (writer && !Files::IsProcessRunning(*writer)) fs::remove_all(entry->path(), ignored);
    }
}

}  // namespace

OutputLock::OutputLock(const std::vector<std::string>& folders) {
    for (const auto& folder : folders) {
        Files::CreateFolder(folder);
        auto opened = Descriptor::Open(folder, O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        // One folder under two names is locked once: its second lock would be refused.
        if (std::ranges::any_of(folders_,
                                [&](const auto& held) { return IsSameFolder(held, opened); })) {
            continue;
        }
        if (!opened.TryLock()) throw IoError(folder + " is in use by another build");
        folders_.push_back(std::move(opened));
    }
}

BuiltInStage::BuiltInStage(const fs::path& target) {
    target_ = fs::weakly_canonical(fs::absolute(target));
    if (!target_.has_filename()) target_ = target_.parent_path();
    Files::CreateFolder(target_.parent_path());
    RemoveLeftStages(target_);
    folder_ = target_.parent_path() / (StagePrefix(target_) + ToText(::getpid()));
    std::error_code ignored;
    fs::remove_all(folder_, ignored);
    Files::CreateFolder(folder_);
}

BuiltInStage::~BuiltInStage() {
    std::error_code ignored;
    fs::remove_all(folder_, ignored);
}

void BuiltInStage::Commit() {
    hadTarget_ = fs::exists(target_);
    if (::renameat2(AT_FDCWD, folder_.c_str(), AT_FDCWD, target_.c_str(),
                    hadTarget_ ? RENAME_EXCHANGE : 0) != 0) {
        RaiseSystemError("replace", target_.native());
    }
    isCommitted_ = true;
    Descriptor::Open(target_.parent_path(), O_RDONLY | O_DIRECTORY).Sync();
}

void BuiltInStage::Revert() {
    if (!std::exchange(isCommitted_, false)) return;
    if (::renameat2(AT_FDCWD, target_.c_str(), AT_FDCWD, folder_.c_str(),
                    hadTarget_ ? RENAME_EXCHANGE : 0) != 0) {
        RaiseSystemError("put back", target_.native());
    }
    Descriptor::Open(target_.parent_path(), O_RDONLY | O_DIRECTORY).Sync();
}

}  // namespace Orvane::AssetsKit
