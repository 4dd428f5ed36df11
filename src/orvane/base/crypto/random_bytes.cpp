#include "orvane/base/crypto/random_bytes.h"

#include <openssl/rand.h>

#include "orvane/base/crypto/openssl.h"

namespace Orvane {
using namespace OpenSsl;

std::string RandomBytes(std::size_t count) {
    std::string bytes(count, '\0');
    Require(RAND_bytes(Out(bytes), Length(bytes)) == 1, "The system gives no random bytes");
    return bytes;
}

}  // namespace Orvane
