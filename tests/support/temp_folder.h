#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace Orvane::Testing {

/// A new, empty folder that goes with this object.
class TempFolder {
public:
    TempFolder();
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    std::string path() const { return path_; }
    std::string operator/(std::string_view name) const { return path_ / name; }

    /// Makes missing folders on the way, and gives the file's path.
    std::string Write(std::string_view name, std::string_view bytes) const;
    /// Empty for a missing file.
    std::string Read(std::string_view name) const;

private:
    std::filesystem::path path_;
};

}  // namespace Orvane::Testing
