#pragma once

#include <fstream>
#include <span>
#include <string>

namespace Orvane::AssetsKit {

/// Reads a file whose every byte is stored XOR-ed with KEY. This keeps casual eyes out; it is the
/// signed manifest that keeps tampering out. Only block reads unscramble.
class BundleStream : public std::filebuf {
public:
    /// From the settings; the content must have been built with the same.
    static std::uint8_t KEY();

    /// Raises an IoError for a file that cannot be opened. Others may read it meanwhile.
    explicit BundleStream(const std::string& path, std::ios::openmode mode = std::ios::in);

    /// Reads up to `count` bytes into `buffer` at `offset`, and gives how many came.
    std::size_t Read(std::span<char> buffer, std::size_t offset, std::size_t count);

protected:
    std::streamsize xsgetn(char* block, std::streamsize count) override;

private:
    const std::uint8_t key_ = KEY();
};

}  // namespace Orvane::AssetsKit
