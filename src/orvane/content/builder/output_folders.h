#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "orvane/base/io/descriptor.h"

namespace Orvane::AssetsKit {

/// Keeps other builds out of the output folders for as long as it lives, in this process and in
/// others. The folders are made when missing.
class OutputLock {
public:
    /// Raises an IoError, naming the folder, when another build holds one of them.
    explicit OutputLock(const std::vector<std::string>& folders);

private:
    std::vector<Descriptor> folders_;
};

/// A new copy of the app's built-in content, written beside it and swapped in whole, so that a
/// build that fails leaves the app as it was, and one that succeeds leaves nothing of the old copy.
class BuiltInStage {
public:
    /// Clears what builds that were killed left beside `target`.
    explicit BuiltInStage(const std::filesystem::path& target);
    /// Removes the new copy unless it was committed, and the old one if it was.
    ~BuiltInStage();
    BuiltInStage(const BuiltInStage&) = delete;
    BuiltInStage& operator=(const BuiltInStage&) = delete;

    /// Where the new copy is written; empty at first.
    const std::filesystem::path& folder() const { return folder_; }
    /// Puts the new copy in the target's place, in one step.
    void Commit();
    /// Puts the old copy back, for a build that failed after Commit; nothing before.
    void Revert();

private:
    std::filesystem::path target_;
    std::filesystem::path folder_;
    /// Whether the old copy, if there was one, is in `folder_` and the new one in the target.
    bool isCommitted_ = false;
    bool hadTarget_ = false;
};

}  // namespace Orvane::AssetsKit
