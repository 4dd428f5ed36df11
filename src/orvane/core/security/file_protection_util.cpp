/*
 * Converts configuration JSON to its protected text and back. Encrypt compresses and then
 * enciphers, and DeEncrypt undoes the two steps in reverse order. Both ask the current Settings
 * for the pass phrase at each call, so reading a text back takes the same type and the same pass
 * phrase as writing it.
 */
#include "orvane/core/security/file_protection_util.h"

#include "orvane/base/text/utf8.h"
#include "orvane/core/compression/compress_util.h"
#include "orvane/core/files/io_extender.h"
#include "orvane/core/logging/log_util.h"
#include "orvane/core/security/ciphers.h"
#include "orvane/engine/host/settings.h"

namespace Orvane::Core::FileProtectionUtil {

const std::string& password() {
    return Settings::Current().passPhrase;
}

std::string Encrypt(EncryptType type, std::string_view json) {
    const auto encipher = type == EncryptType::AES ? AESUtil::AesEncrypt : SHA256Util::Encrypt;
    return encipher(CompressUtil::CompressString(json), password());
}

bool EncryptAndWriteToFile(EncryptType type, std::string_view json, const std::string& filePath) {
    // The success message comes after the write, so a failed one returns before it.
    if (!IOExtender::WriteTo(Encrypt(type, json), filePath)) return false;
    LogUtil::LogFormat("ConfigHelper", "加密文件成功：{0}", filePath);
    return true;
}

std::string DeEncrypt(EncryptType type, std::string_view encryData) {
    const auto decipher = type == EncryptType::AES ? AESUtil::AesDecrypt : SHA256Util::Decrypt;
    return CompressUtil::DecompressString(decipher(Utf8::FromFileBytes(encryData), password()));
}

}  // namespace Orvane::Core::FileProtectionUtil
