#include "orvane/engine/package/bundle.h"

#include <cstring>
#include <fstream>

#include <zlib.h>

#include "orvane/base/crypto/digest.h"

namespace Orvane {
namespace {

constexpr std::string_view magic = "OVB1";
constexpr std::size_t fileBlockSize = 256 * 1024;

/// A field is its length, as 64 bits in little-endian order, and then its bytes.
void AppendField(std::string& content, std::string_view field) {
    const std::uint64_t size = field.size();
    content.append(reinterpret_cast<const char*>(&size), sizeof size).append(field);
}

std::string_view TakeField(std::string_view& rest) {
    std::uint64_t size = 0;
    if (rest.size() >= sizeof size) std::memcpy(&size, rest.data(), sizeof size);
    if (rest.size() < sizeof size || size > rest.size() - sizeof size) {
        throw FormatError("The bundle is cut short");
    }
    const auto field = rest.substr(sizeof size, size);
    rest.remove_prefix(sizeof size + size);
    return field;
}

}  // namespace

std::string Bundle::Pack(const std::map<std::string, std::string>& bytesByLocation) {
    std::string content(magic);
    for (const auto& [location, bytes] : bytesByLocation) {
        AppendField(content, location);
        AppendField(content, bytes);
    }
    return content;
}

std::uint32_t Bundle::Checksum(std::string_view content) {
    return crc32_z(0, reinterpret_cast<const Bytef*>(content.data()), content.size());
}

Bundle Bundle::FromStream(std::streambuf& stream, std::uint32_t crc, std::size_t blockSize) {
    std::string content;
    content.reserve(std::max<std::streamsize>(stream.in_avail(), 0));
    std::string block(blockSize, '\0');
    while (const auto count = stream.sgetn(block.data(), std::ssize(block))) {
        content.append(block, 0, count);
    }
    return {std::move(content), crc};
}

Bundle Bundle::FromFile(const std::string& path, std::uint32_t crc, std::uint64_t offset) {
    std::filebuf file;
    if (!file.open(path, std::ios::in)) throw IoError("Cannot open the bundle " + path);
    file.pubseekpos(static_cast<std::streamoff>(offset));
    return FromStream(file, crc, fileBlockSize);
}

Bundle::Bundle(std::string content, std::uint32_t crc) : content_(std::move(content)) {
    if (!content_.starts_with(magic) || Checksum(content_) != crc) {
        throw FormatError("The bundle is damaged, or scrambled with another key");
    }
    contentHash_ = Sha256Hex(content_);
    for (auto rest = std::string_view(content_).substr(magic.size()); !rest.empty();) {
        const auto location = TakeField(rest);
        const auto bytes = TakeField(rest);
        const std::size_t offset = bytes.data() - content_.data();
        extents_.emplace(location, Extent{offset, bytes.size()});
    }
}

std::string_view Bundle::BytesOf(std::string_view location) const {
    const auto found = extents_.find(location);
    if (found == extents_.end()) throw MissingKeyError(Format("The bundle lacks {0}", location));
    return std::string_view(content_).substr(found->second.offset, found->second.size);
}

}  // namespace Orvane
