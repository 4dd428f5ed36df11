#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

struct evp_md_ctx_st;

namespace Orvane {

/// MD5 and SHA-1 are for formats that ask for them; only SHA-256 withstands an attacker.
enum class DigestKind { Md5, Sha1, Sha256 };

/// A digest over bytes that come in pieces. Results are raw bytes; Hex::Encode makes them text.
class Digest {
public:
    explicit Digest(DigestKind kind = DigestKind::Sha256);

    void Add(std::string_view bytes);
    /// Reads it a block at a time. Raises an IoError.
    void AddFile(const std::filesystem::path& path);
    /// Gives the digest of all that was added, and starts afresh.
    std::string Finish();

    static std::string Of(DigestKind kind, std::string_view bytes);
    static std::string OfFile(DigestKind kind, const std::filesystem::path& path);

private:
    std::unique_ptr<evp_md_ctx_st, void (*)(evp_md_ctx_st*)> context_;
};

/// 64 lower-case hexadecimal digits.
std::string Sha256Hex(std::string_view bytes);
std::string Sha256HexOfFile(const std::filesystem::path& path);

/// Stretches a password into a key of `size` bytes (PBKDF2, RFC 8018). Slow on purpose.
std::string Pbkdf2(DigestKind kind, std::string_view password, std::string_view salt,
                   int iterations, std::size_t size);

}  // namespace Orvane
