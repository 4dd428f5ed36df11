// Replays saved inputs through the fuzz program's entry, without libFuzzer:
//     orvane-fuzz READER FILE_OR_FOLDER...
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <string>
#include <vector>

// These are libFuzzer's two entry points; main stands in for its driver and keeps the order: one
// initialize call, then one call for each input.
extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv);
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);

namespace {

void Replay(const std::filesystem::path& file) {
    std::ifstream stream(file, std::ios::binary);
    const std::string bytes(std::istreambuf_iterator<char>(stream), {});
    // Printed and flushed before the run, so that after a crash the last name shown is that of the
    // input that caused it.
    std::cout << file.string() << std::endl;
    LLVMFuzzerTestOneInput(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size());
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::cerr << "usage: orvane-fuzz READER FILE_OR_FOLDER...\n";
        return 2;
    }
    // Set before the initialize call, so that the reader's name is in the environment when that
    // runs; the final 1 replaces an earlier value.
    setenv("ORVANE_FUZZ_READER", argv[1], 1);
    LLVMFuzzerInitialize(&argc, &argv);
    std::vector<std::filesystem::path> files;
    for (int i = 2; i < argc; ++i) {
        if (!std::filesystem::is_directory(argv[i])) {
            files.emplace_back(argv[i]);
            continue;
        }
        for (const auto& entry : std::filesystem::recursive_directory_iterator(argv[i])) {
            if (entry.is_regular_file()) files.push_back(entry.path());
        }
    }
    // Folders are walked in no fixed order; sorting makes repeated runs go alike.
    std::ranges::sort(files);
    if (files.empty()) {
        std::cerr << "No inputs\n";
        return 2;
    }
    for (const auto& file : files) Replay(file);
    std::cout << files.size() << " inputs read\n";
}
