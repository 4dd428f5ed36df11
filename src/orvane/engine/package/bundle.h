#pragma once

#include <cstdint>
#include <map>
#include <streambuf>
#include <string>
#include <string_view>

#include "orvane/base/containers/ordered_map.h"

namespace Orvane {

/// The content of one file of an asset package: the bytes of some assets, by location.
/// Never changes once made, so it may be read on one thread and used on another.
class Bundle {
public:
    /// The content of a bundle that holds these assets.
    static std::string Pack(const std::map<std::string, std::string>& bytesByLocation);

    static std::uint32_t Checksum(std::string_view content);

    /// Reads `stream` to its end, in blocks. Raises a FormatError unless what it gives is a bundle
    /// with the checksum `crc`.
    static Bundle FromStream(std::streambuf& stream, std::uint32_t crc, std::size_t blockSize);
    /// As FromStream, for what follows the first `offset` bytes of a file.
    static Bundle FromFile(const std::string& path, std::uint32_t crc, std::uint64_t offset = 0);

    /// SHA-256 of the very bytes that were read, in hexadecimal.
    const std::string& contentHash() const { return contentHash_; }

    /// Raises a MissingKeyError for an asset that is not in this bundle.
    std::string_view BytesOf(std::string_view location) const;

private:
    struct Extent {
        std::size_t offset;
        std::size_t size;
    };

    Bundle(std::string content, std::uint32_t crc);

    std::string content_;
    std::string contentHash_;
    TextMap<Extent> extents_;
};

}  // namespace Orvane
