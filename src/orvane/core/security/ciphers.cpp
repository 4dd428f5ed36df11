/*
 * Turns text into Base64 ciphertext and back with AES or RSA, hashes text, and masks it with a
 * repeating XOR key. AESUtil and SHA256Util share Encipher and Decipher and differ in how they
 * make the key from the pass phrase, so each has to undo its own output. No state is kept between
 * calls: the key is derived anew each time.
 */
#include "orvane/core/security/ciphers.h"

#include "orvane/base/crypto/aes.h"
#include "orvane/base/crypto/digest.h"
#include "orvane/base/crypto/encoding.h"
#include "orvane/base/crypto/public_key.h"
#include "orvane/base/errors.h"
#include "orvane/base/text/utf8.h"

namespace Orvane::Core {
namespace {

// Both ways of making a key rely on this: 128 / 8 gives the 16 bytes that AES-128 takes.
constexpr int keyBits = 128;
// Part of the format like the salt: another count gives other keys, and earlier ciphertext could
// not be read.
constexpr int rounds = 10'000;
/// No secret, but part of the format: with another, nothing enciphered so far could be read.
constexpr std::string_view salt = "Orvane.AESUtil.1";

std::string Encipher(std::string_view text, std::string_view key) {
    return text.empty() ? "" : Base64::Encode(Aes::EncryptEcb(key, text));
}

std::string Decipher(std::string_view text, std::string_view key) {
    return text.empty() ? "" : Utf8::Repaired(Aes::DecryptEcb(key, Base64::Decode(text)));
}

}  // namespace

std::string AESUtil::AesEncrypt(std::string_view text, std::string_view passPhrase) {
    // The key is derived before Encipher looks at the text, so even an empty text costs all the
    // rounds.
    return Encipher(text, GenerateKeyFromPassword(passPhrase, keyBits));
}

std::string AESUtil::AesDecrypt(std::string_view cipherText, std::string_view passPhrase) {
    return Decipher(cipherText, GenerateKeyFromPassword(passPhrase, keyBits));
}

std::string AESUtil::GenerateKeyFromPassword(std::string_view password, int keySizeInBits) {
    // Fewer than 8 bits would leave no whole byte. Other sizes round down, so 20 bits give 2
    // bytes.
    if (keySizeInBits < 8) throw RangeError("A key has at least 8 bits");
    return Pbkdf2(DigestKind::Sha1, password, salt, rounds, keySizeInBits / 8);
}

std::string SHA256Util::Encrypt(std::string_view text, std::string_view passPhrase) {
    return Encipher(text, GetKeyFromPassword(passPhrase));
}

std::string SHA256Util::Decrypt(std::string_view cipherText, std::string_view passPhrase) {
    return Decipher(cipherText, GetKeyFromPassword(passPhrase));
}

std::string SHA256Util::GetKeyFromPassword(std::string_view password) {
    return Digest::Of(DigestKind::Sha256, password).substr(0, keyBits / 8);
}

std::string SHA256Util::ComputeSHA256Hash(std::string_view input) {
    return Sha256Hex(input);
}

void SHA256Util::Test() {
    ComputeSHA256Hash("Hello, SHA-256!");
}

void RSAUtil::GenerateKeyPair(std::string& publicKey, std::string& privateKey) {
    const auto pair = Rsa::GenerateKeyPair();
    // The encoded forms are what Encrypt and Decrypt expect, as both decode their key first.
    publicKey = Base64::Encode(pair.publicKey);
    privateKey = Base64::Encode(pair.privateKey);
}

std::string RSAUtil::Encrypt(std::string_view data, std::string_view publicKey) {
    return Base64::Encode(Rsa::Encrypt(Base64::Decode(publicKey), data));
}

std::string RSAUtil::Decrypt(std::string_view encryptedData, std::string_view privateKey) {
    return Utf8::Repaired(Rsa::Decrypt(Base64::Decode(privateKey), Base64::Decode(encryptedData)));
}

void RSAUtil::Test() {
    std::string publicKey;
    std::string privateKey;
    GenerateKeyPair(publicKey, privateKey);
    Decrypt(Encrypt("Hello, RSA!", publicKey), privateKey);
}

std::string XORUtil::Xor(std::string_view text, std::string_view key) {
    // With an empty key the modulo below would divide by zero, so the text comes back unchanged.
    if (key.empty()) return std::string(text);
    const auto mask = Utf8::ToUnits(key);
    auto units = Utf8::ToUnits(text);
    // The key repeats along the text: with three key units, text unit 4 meets key unit 1.
    for (std::size_t at = 0; at < units.size(); ++at) units[at] ^= mask[at % mask.size()];
    return Utf8::FromUnits(units);
}

}  // namespace Orvane::Core
