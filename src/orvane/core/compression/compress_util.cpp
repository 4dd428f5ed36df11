#include "orvane/core/compression/compress_util.h"

#include "orvane/base/compression/gzip.h"
#include "orvane/base/crypto/encoding.h"
#include "orvane/base/text/utf8.h"

namespace Orvane::Core {

std::string CompressUtil::CompressString(std::string_view text, std::string_view) {
    return Base64::Encode(Gzip::Compress(text));
}

std::string CompressUtil::DecompressString(std::string_view text, std::string_view) {
    return Utf8::Repaired(Gzip::Decompress(Base64::Decode(text)));
}

std::string GZipUtil::Compress(std::string_view rawData) {
    return Gzip::Compress(rawData);
}

std::string GZipUtil::Decompress(std::string_view zippedData) {
    return Gzip::Decompress(zippedData);
}

std::string GZipUtil::GZipDecompressString(std::string_view zippedString) {
    return zippedString.empty() ? "" : CompressUtil::DecompressString(zippedString);
}

}  // namespace Orvane::Core
