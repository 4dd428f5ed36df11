/*
 * Opens a file as a stream buffer and XORs each block with a one-byte key as it is read.
 */
#include "orvane/content/package/bundle_stream.h"

#include "orvane/base/errors.h"
#include "orvane/base/io/descriptor.h"
#include "orvane/engine/host/settings.h"

namespace Orvane::AssetsKit {

std::uint8_t BundleStream::KEY() {
    return Settings::Current().bundleKey;
}

BundleStream::BundleStream(const std::string& path, std::ios::openmode mode) {
    if (!open(path, mode)) RaiseSystemError("open", path);
}

std::size_t BundleStream::Read(std::span<char> buffer, std::size_t offset, std::size_t count) {
    // Subtracting avoids the overflow that offset + count could have; the first test keeps the
    // difference from wrapping. With 10 bytes and offset 4, at most 6 fit.
    if (offset > buffer.size() || count > buffer.size() - offset) {
        throw RangeError("The block does not fit the buffer");
    }
    return sgetn(buffer.data() + offset, static_cast<std::streamsize>(count));
}

std::streamsize BundleStream::xsgetn(char* block, std::streamsize count) {
    const auto read = std::filebuf::xsgetn(block, count);
    const auto key = key_;
    // Covers only the bytes that came, as a read may fall short at the end of the file.
    for (char& byte : std::span(block, read)) byte = static_cast<char>(byte ^ key);
    return read;
}

}  // namespace Orvane::AssetsKit
