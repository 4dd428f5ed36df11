#pragma once

#include <cstddef>
#include <string>
#include <string_view>

/// RFC 1952. Usable from any thread.
namespace Orvane::Gzip {

/// The header holds no time, so the same bytes always give the same stream.
std::string Compress(std::string_view bytes);

/// Reads every member of the stream. Raises a FormatError for one that is damaged or cut short, or
/// that holds more than `limit` bytes.
std::string Decompress(std::string_view stream, std::size_t limit = std::size_t{1} << 30);

}  // namespace Orvane::Gzip
