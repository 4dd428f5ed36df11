/*
 * Makes a uniquely named folder under the system's temporary directory, reads and writes whole
 * files in it as raw bytes, and deletes it with all it holds on destruction.
 */
#include "support/temp_folder.h"

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace Orvane::Testing {

TempFolder::TempFolder() {
    std::string name = std::filesystem::temp_directory_path() / "orvane-XXXXXX";
    // mkdtemp replaces the six X's in place, so `name` holds the real path afterwards.
    if (!mkdtemp(name.data())) throw std::runtime_error("Cannot make " + name);
    path_ = name;
}

TempFolder::~TempFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

std::string TempFolder::Write(std::string_view name, std::string_view bytes) const {
    const auto file = path_ / name;
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << bytes;
    return file;
}

std::string TempFolder::Read(std::string_view name) const {
    std::ostringstream bytes;
    bytes << std::ifstream(path_ / name, std::ios::binary).rdbuf();
    return std::move(bytes).str();
}

}  // namespace Orvane::Testing
