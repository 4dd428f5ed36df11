#include "orvane/base/crypto/public_key.h"

#include "orvane/base/crypto/openssl.h"
#include "orvane/base/crypto/random_bytes.h"

namespace Orvane {
using namespace OpenSsl;
namespace {

constexpr std::size_t signingKeySize = 32;
constexpr std::size_t signatureSize = 64;
constexpr auto unreadableKey = "The key cannot be read";

Owned<EVP_PKEY> SigningKey(std::string_view bytes) {
    return Own(EVP_PKEY_new_raw_private_key(EVP_PKEY_ED25519, nullptr, In(bytes), bytes.size()),
               unreadableKey);
}

std::string ExportRsaKey(decltype(i2d_PublicKey) write, const EVP_PKEY& key) {
    const int size = write(&key, nullptr);
    Require(size > 0, "The key cannot be written");
    std::string bytes(size, '\0');
    auto* out = Out(bytes);
    write(&key, &out);
    return bytes;
}

/// The library's three steps for one direction of RSA.
struct RsaDirection {
    decltype(&d2i_PublicKey) readKey;
    decltype(&EVP_PKEY_encrypt_init) start;
    decltype(&EVP_PKEY_encrypt) run;
    const char* failure;
};

std::string RunRsa(const RsaDirection& direction, std::string_view der, std::string_view input) {
    const auto* in = In(der);
    const auto key = Own(direction.readKey(EVP_PKEY_RSA, nullptr, &in, Length(der)), unreadableKey);
    const auto context = Own(EVP_PKEY_CTX_new(key.get(), nullptr));
    std::size_t size = EVP_PKEY_get_size(key.get());
    std::string output(size, '\0');
    Require(direction.start(context.get()) > 0 &&
                direction.run(context.get(), Out(output), &size, In(input), input.size()) > 0,
            direction.failure);
    output.resize(size);
    return output;
}

}  // namespace

KeyPair Ed25519::GenerateKeyPair() {
    const auto privateKey = RandomBytes(signingKeySize);
    return {PublicKeyOf(privateKey), privateKey};
}

std::string Ed25519::PublicKeyOf(std::string_view privateKey) {
    auto size = signingKeySize;
    std::string publicKey(size, '\0');
    Require(EVP_PKEY_get_raw_public_key(SigningKey(privateKey).get(), Out(publicKey), &size),
            unreadableKey);
    return publicKey;
}

std::string Ed25519::Sign(std::string_view privateKey, std::string_view message) {
    const auto key = SigningKey(privateKey);
    const auto context = Own(EVP_MD_CTX_new());
    auto size = signatureSize;
    std::string signature(size, '\0');
    Require(
        EVP_DigestSignInit(context.get(), nullptr, nullptr, nullptr, key.get()) == 1 &&
            EVP_DigestSign(context.get(), Out(signature), &size, In(message), message.size()) == 1,
        "The message could not be signed");
    return signature;
}

bool Ed25519::Verify(std::string_view publicKey, std::string_view message,
                     std::string_view signature) {
    const Owned<EVP_PKEY> key(
        EVP_PKEY_new_raw_public_key(EVP_PKEY_ED25519, nullptr, In(publicKey), publicKey.size()));
    const auto context = Own(EVP_MD_CTX_new());
    const bool genuine =
        key && EVP_DigestVerifyInit(context.get(), nullptr, nullptr, nullptr, key.get()) == 1 &&
        EVP_DigestVerify(context.get(), In(signature), signature.size(), In(message),
                         message.size()) == 1;
    ERR_clear_error();
    return genuine;
}

KeyPair Rsa::GenerateKeyPair(unsigned bits) {
    const auto key = Own(EVP_PKEY_Q_keygen(nullptr, nullptr, "RSA", std::size_t{bits}),
                         "No RSA key of this size can be made");
    return {ExportRsaKey(i2d_PublicKey, *key), ExportRsaKey(i2d_PrivateKey, *key)};
}

std::string Rsa::Encrypt(std::string_view publicKey, std::string_view plain) {
    return RunRsa({d2i_PublicKey, EVP_PKEY_encrypt_init, EVP_PKEY_encrypt,
                   "The message is too long for the key"},
                  publicKey, plain);
}

std::string Rsa::Decrypt(std::string_view privateKey, std::string_view cipher) {
    return RunRsa({d2i_PrivateKey, EVP_PKEY_decrypt_init, EVP_PKEY_decrypt,
                   "The key is wrong or the data is damaged"},
                  privateKey, cipher);
}

}  // namespace Orvane
