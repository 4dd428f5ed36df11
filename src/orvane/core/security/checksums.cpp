/*
 * Computes a CRC-16 of bytes in memory and the SHA-256 digest of a file, and checks such a digest
 * against an expected one.
 */
#include "orvane/core/security/checksums.h"

#include <bit>

#include <boost/crc.hpp>

#include "orvane/base/crypto/digest.h"
#include "orvane/base/text/strings.h"
#include "orvane/core/logging/log_util.h"

namespace Orvane::Core {

std::uint16_t Crc16Util::CalculateCrc16(std::string_view buffer) {
    const std::uint16_t crc =
        boost::crc<16, 0x8005, 0xFFFF, 0, true, true>(buffer.data(), buffer.size());
    // Rotating by eight bits swaps the two bytes, so 0x4B37 is returned as 0x374B.
    return std::rotl(crc, 8);
}

std::string FileUtil::CalculateSHA256(const std::string& filePath) {
    return Sha256HexOfFile(filePath);
}

// False stands for a mismatch as well as for an exception; the log entry tells them apart.
bool FileUtil::IsIntegrity(const std::string& filePath, std::string_view expectedHash) try {
    return Strings::EqualsIgnoringCase(CalculateSHA256(filePath), expectedHash);
} catch (const std::exception& error) {
    LogUtil::LogErrorFormat("FileUtil", "Error: {0}", error.what());
    return false;
}

}  // namespace Orvane::Core
