// Text that is no Base64 and bytes that are no gzip stream raise a FormatError.
#pragma once

#include <string>
#include <string_view>

namespace Orvane::Core {

/// A text as the Base64 of its gzip stream. It is always UTF-8, whatever `encoding` says.
namespace CompressUtil {

std::string CompressString(std::string_view text, std::string_view encoding = "UTF-8");
std::string DecompressString(std::string_view text, std::string_view encoding = "UTF-8");

}  // namespace CompressUtil

namespace GZipUtil {

std::string Compress(std::string_view rawData);
std::string Decompress(std::string_view zippedData);
/// As CompressUtil::DecompressString, but the empty text stays empty.
std::string GZipDecompressString(std::string_view zippedString);

}  // namespace GZipUtil
}  // namespace Orvane::Core
