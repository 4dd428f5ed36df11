/*
 * Encrypts and decrypts with AES through OpenSSL's EVP functions, in ECB or GCM mode. Start
 * prepares a context for either mode and direction, and Run puts the whole input through it. GCM
 * output is the nonce, the cipher text and the tag in one string, and DecryptGcm takes it apart by
 * these fixed sizes.
 */
#include "orvane/base/crypto/aes.h"

#include "orvane/base/crypto/openssl.h"
#include "orvane/base/crypto/random_bytes.h"

namespace Orvane::Aes {
using namespace OpenSsl;
namespace {

constexpr int nonceSize = 12;
constexpr int tagSize = 16;
constexpr auto rejected = "The key is wrong or the data is damaged";

// The values are the ones EVP_CipherInit_ex2 expects for its direction.
enum Direction { Decrypt = 0, Encrypt = 1 };

/// GCM when there is a nonce, and ECB otherwise.
Owned<EVP_CIPHER_CTX> Start(Direction direction, std::string_view key, std::string_view nonce = {},
                            std::string_view associated = {}) {
    if (key.size() != 16 && key.size() != 32) throw ArgumentError("An AES key has 16 or 32 bytes");
    const auto* ecb = key.size() == 16 ? EVP_aes_128_ecb() : EVP_aes_256_ecb();
    const auto* gcm = key.size() == 16 ? EVP_aes_128_gcm() : EVP_aes_256_gcm();

    auto context = Own(EVP_CIPHER_CTX_new());
    // No nonce length is set, as 12 bytes is the default for GCM. Another nonceSize would need a
    // further call.
    Require(EVP_CipherInit_ex2(context.get(), nonce.empty() ? ecb : gcm, In(key),
                               nonce.empty() ? nullptr : In(nonce), direction, nullptr),
            rejected);
    // A null output marks these bytes as associated data: they count towards the tag but are not
    // in the output. They must go in before the text.
    if (int taken = 0; !associated.empty()) {
        Require(
            EVP_CipherUpdate(context.get(), nullptr, &taken, In(associated), Length(associated)),
            rejected);
    }
    return context;
}

std::string Run(const Owned<EVP_CIPHER_CTX>& context, std::string_view input) {
    // Leaves room for padding, which ECB adds by default: 16 plain bytes become 32.
    std::string output(input.size() + EVP_MAX_BLOCK_LENGTH, '\0');
    int body = 0;
    int tail = 0;
    Require(EVP_CipherUpdate(context.get(), Out(output), &body, In(input), Length(input)) &&
                EVP_CipherFinal_ex(context.get(), Out(output) + body, &tail),
            rejected);
    output.resize(body + tail);
    return output;
}

}  // namespace

std::string EncryptEcb(std::string_view key, std::string_view plain) {
    return Run(Start(Encrypt, key), plain);
}

std::string DecryptEcb(std::string_view key, std::string_view cipher) {
    return Run(Start(Decrypt, key), cipher);
}

std::string EncryptGcm(std::string_view key, std::string_view plain, std::string_view associated) {
    // GCM must not meet the same nonce twice under one key, so each call draws a new one.
    const auto nonce = RandomBytes(nonceSize);
    const auto context = Start(Encrypt, key, nonce, associated);
    const auto cipher = Run(context, plain);
    std::string tag(tagSize, '\0');
    // The tag exists only once Run has made the final call.
    Require(EVP_CIPHER_CTX_ctrl(context.get(), EVP_CTRL_GCM_GET_TAG, tagSize, tag.data()) > 0,
            rejected);
    return nonce + cipher + tag;
}

std::string DecryptGcm(std::string_view key, std::string_view sealed, std::string_view associated) {
    // The least is 12 + 16 = 28 bytes, for an empty text. With fewer, the subtractions below would
    // wrap around.
    Require(sealed.size() >= nonceSize + tagSize, rejected);
    const auto context = Start(Decrypt, key, sealed.substr(0, nonceSize), associated);
    std::string tag(sealed.substr(sealed.size() - tagSize));
    // Set before Run, whose final call compares it.
    Require(EVP_CIPHER_CTX_ctrl(context.get(), EVP_CTRL_GCM_SET_TAG, tagSize, tag.data()) > 0,
            rejected);
    return Run(context, sealed.substr(nonceSize, sealed.size() - nonceSize - tagSize));
}

}  // namespace Orvane::Aes
