#include "orvane/base/crypto/digest.h"

#include <fcntl.h>

#include "orvane/base/crypto/encoding.h"
#include "orvane/base/crypto/openssl.h"
#include "orvane/base/io/descriptor.h"

namespace Orvane {
using namespace OpenSsl;
namespace {

constexpr auto digestFailed = "The digest could not be computed";

const EVP_MD* Algorithm(DigestKind kind) {
    if (kind == DigestKind::Md5) return EVP_md5();
    return kind == DigestKind::Sha1 ? EVP_sha1() : EVP_sha256();
}

}  // namespace

Digest::Digest(DigestKind kind) : context_(EVP_MD_CTX_new(), EVP_MD_CTX_free) {
    Require(context_ && EVP_DigestInit_ex2(context_.get(), Algorithm(kind), nullptr), digestFailed);
}

void Digest::Add(std::string_view bytes) {
    Require(EVP_DigestUpdate(context_.get(), bytes.data(), bytes.size()), digestFailed);
}

void Digest::AddFile(const std::filesystem::path& path) {
    Descriptor::Open(path, O_RDONLY).ReadBlocks([this](std::string_view block) { Add(block); });
}

std::string Digest::Finish() {
    std::string digest(EVP_MD_CTX_get_size(context_.get()), '\0');
    Require(EVP_DigestFinal_ex(context_.get(), Out(digest), nullptr) &&
                EVP_DigestInit_ex2(context_.get(), nullptr, nullptr),
            digestFailed);
    return digest;
}

std::string Digest::Of(DigestKind kind, std::string_view bytes) {
    Digest digest(kind);
    digest.Add(bytes);
    return digest.Finish();
}

std::string Digest::OfFile(DigestKind kind, const std::filesystem::path& path) {
    Digest digest(kind);
    digest.AddFile(path);
    return digest.Finish();
}

std::string Sha256Hex(std::string_view bytes) {
    return Hex::Encode(Digest::Of(DigestKind::Sha256, bytes));
}

std::string Sha256HexOfFile(const std::filesystem::path& path) {
    return Hex::Encode(Digest::OfFile(DigestKind::Sha256, path));
}

std::string Pbkdf2(DigestKind kind, std::string_view password, std::string_view salt,
                   int iterations, std::size_t size) {
    std::string key(size, '\0');
    Require(PKCS5_PBKDF2_HMAC(password.data(), Length(password), In(salt), Length(salt), iterations,
                              Algorithm(kind), Length(key), Out(key)),
            "The key could not be derived");
    return key;
}

}  // namespace Orvane
