// Keys and signatures are raw bytes. Usable from any thread.
#pragma once

#include <string>
#include <string_view>

namespace Orvane {

struct KeyPair {
    std::string publicKey;
    std::string privateKey;
};

/// Keys have 32 bytes and signatures 64.
namespace Ed25519 {

KeyPair GenerateKeyPair();
/// These two raise a CryptoError for a key of another length.
std::string PublicKeyOf(std::string_view privateKey);
std::string Sign(std::string_view privateKey, std::string_view message);
/// False also for a malformed key or signature.
bool Verify(std::string_view publicKey, std::string_view message, std::string_view signature);

}  // namespace Ed25519

/// Keys are in the DER forms of PKCS#1, and the padding is that of its version 1.5. An unreadable
/// or wrong key, and a message too long for its key, raise a CryptoError.
namespace Rsa {

KeyPair GenerateKeyPair(unsigned bits = 2048);
std::string Encrypt(std::string_view publicKey, std::string_view plain);
std::string Decrypt(std::string_view privateKey, std::string_view cipher);

}  // namespace Rsa
}  // namespace Orvane
