#pragma once

#include <string>
#include <string_view>

#include "orvane/base/reflection/enum_names.h"

namespace Orvane::Core {

/// How the key comes from the pass phrase. The framework's own files all use SHA256.
enum class EncryptType { AES, SHA256 };
ORVANE_DESCRIBE_ENUM(EncryptType, AES, SHA256)

/// The protected form of configuration files: see docs/formats/protected-file.md.
namespace FileProtectionUtil {

/// The pass phrase of the Settings.
const std::string& password();

/// The text of the file, without its byte-order mark and line break.
std::string Encrypt(EncryptType type, std::string_view json);

/// False when the file could not be written, which is logged and leaves an old one as it was.
bool EncryptAndWriteToFile(EncryptType type, std::string_view json, const std::string& filePath);

/// The JSON in a file's text. Raises a CryptoError or a FormatError for a wrong pass phrase and for
/// an empty or damaged text.
std::string DeEncrypt(EncryptType type, std::string_view encryData);

}  // namespace FileProtectionUtil
}  // namespace Orvane::Core
