#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace Orvane::Core {

namespace Crc16Util {

/// CRC-16/MODBUS with its two bytes swapped, which is the order they have on the wire.
std::uint16_t CalculateCrc16(std::string_view buffer);

}  // namespace Crc16Util

namespace FileUtil {

/// In lower-case hexadecimal. Raises an IoError.
std::string CalculateSHA256(const std::string& filePath);
/// Letter case does not matter. A file that cannot be read is logged, and is not intact.
bool IsIntegrity(const std::string& filePath, std::string_view expectedHash);

}  // namespace FileUtil
}  // namespace Orvane::Core
