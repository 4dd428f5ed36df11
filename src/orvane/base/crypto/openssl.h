// What the source files of this folder share; no other file includes it.
#pragma once

#include <limits>
#include <memory>
#include <string>
#include <string_view>

#include <openssl/err.h>
#include <openssl/evp.h>

#include "orvane/base/errors.h"

namespace Orvane::OpenSsl {

struct Free {
    void operator()(EVP_CIPHER_CTX* context) const { EVP_CIPHER_CTX_free(context); }
    void operator()(EVP_MD_CTX* context) const { EVP_MD_CTX_free(context); }
    void operator()(EVP_PKEY_CTX* context) const { EVP_PKEY_CTX_free(context); }
    void operator()(EVP_PKEY* key) const { EVP_PKEY_free(key); }
};
template <class T>
using Owned = std::unique_ptr<T, Free>;

/// Empties the thread's error queue too, which would otherwise confuse the next TLS call.
inline void Require(bool succeeded, const char* failure) {
    if (succeeded) return;
    ERR_clear_error();
    throw CryptoError(failure);
}

template <class T>
Owned<T> Own(T* made, const char* failure = "The crypto library is out of memory") {
    Require(made != nullptr, failure);
    return Owned<T>(made);
}

inline const unsigned char* In(std::string_view bytes) {
    return reinterpret_cast<const unsigned char*>(bytes.empty() ? "" : bytes.data());
}

inline unsigned char* Out(std::string& bytes) {
    return reinterpret_cast<unsigned char*>(bytes.data());
}

/// The library counts in int, and what it writes may be a third longer than what it reads.
inline int Length(std::string_view bytes) {
    if (bytes.size() > std::numeric_limits<int>::max() / 2) throw RangeError("More than 1 GiB");
    return static_cast<int>(bytes.size());
}

}  // namespace Orvane::OpenSsl
