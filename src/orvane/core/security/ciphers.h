// Ciphers from text to Base64 text and back. Text that is no Base64 raises a FormatError, and a
// wrong or unreadable key a CryptoError. Usable from any thread.
#pragma once

#include <string>
#include <string_view>

namespace Orvane::Core {

/// AES-128 in ECB mode, under a key stretched from a pass phrase. The empty text stays empty.
namespace AESUtil {

std::string AesEncrypt(std::string_view text, std::string_view passPhrase);
std::string AesDecrypt(std::string_view cipherText, std::string_view passPhrase);
/// PBKDF2 with HMAC-SHA1, a fixed salt and 10,000 rounds.
std::string GenerateKeyFromPassword(std::string_view password, int keySizeInBits);

}  // namespace AESUtil

/// As AESUtil, but the key is the first half of the pass phrase's SHA-256 digest.
namespace SHA256Util {

std::string Encrypt(std::string_view text, std::string_view passPhrase);
std::string Decrypt(std::string_view cipherText, std::string_view passPhrase);
std::string GetKeyFromPassword(std::string_view password);
/// 64 lower-case hexadecimal digits.
std::string ComputeSHA256Hash(std::string_view input);
/// Raises an error on a device whose crypto library cannot do this.
void Test();

}  // namespace SHA256Util

/// Keys are the Base64 of their PKCS#1 forms. A text holds at most 245 bytes.
namespace RSAUtil {

void GenerateKeyPair(std::string& publicKey, std::string& privateKey);
std::string Encrypt(std::string_view data, std::string_view publicKey);
std::string Decrypt(std::string_view encryptedData, std::string_view privateKey);
/// Raises an error on a device whose crypto library cannot do this.
void Test();

}  // namespace RSAUtil

namespace XORUtil {

/// Works on 16-bit units, and undoes itself. It hides nothing from anyone who looks.
std::string Xor(std::string_view text, std::string_view key);

}  // namespace XORUtil
}  // namespace Orvane::Core
