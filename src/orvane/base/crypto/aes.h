#pragma once

#include <string>
#include <string_view>

/// Keys have 16 or 32 bytes; any other raises an ArgumentError. Usable from any thread.
namespace Orvane::Aes {

/// With PKCS#7 padding. ECB shows repeats and notices no tampering, so it is only for formats that
/// demand it.
std::string EncryptEcb(std::string_view key, std::string_view plain);
/// Raises a CryptoError for a bad length or bad padding, which a wrong key nearly always gives.
std::string DecryptEcb(std::string_view key, std::string_view cipher);

/// A fresh 12-byte nonce, the cipher text and a 16-byte tag. The tag also covers `associated`,
/// such as a file's header, which is neither enciphered nor included.
std::string EncryptGcm(std::string_view key, std::string_view plain,
                       std::string_view associated = {});
/// Raises a CryptoError for a wrong key or any changed byte.
std::string DecryptGcm(std::string_view key, std::string_view sealed,
                       std::string_view associated = {});

}  // namespace Orvane::Aes
