/*
 * Checks address, method, time-outs and headers in that order, and raises an error at the first
 * that cannot be sent.
 */
#include "orvane/engine/web/web_request.h"

#include <algorithm>

#include "orvane/base/errors.h"
#include "orvane/base/text/format.h"
#include "orvane/engine/web/url.h"

namespace Orvane {
namespace {

using namespace std::literals;

bool IsToken(std::string_view text) {
    return !text.empty() && std::ranges::all_of(text, [](unsigned char c) {
        // Spaces, control characters and non-ASCII bytes fail too: "GET" passes, "GET X" does not.
        return c > ' ' && c < 0x7F && R"("(),/:;<=>?@[\]{})"sv.find(char(c)) == std::string::npos;
    });
}

}  // namespace

void WebRequest::Validate() const {
    // Only its error matters here; the result is dropped.
    Url::Normalize(url);
    if (!IsToken(method)) throw ArgumentError(Format("\"{0}\" is no request method", method));
    if (timeout < 0ms || stallTimeout < 0ms) throw ArgumentError("A time-out cannot be negative");
    for (const auto& [name, value] : headers) {
        if (!IsToken(name)) {
            throw ArgumentError("A header's name is empty, or holds a separator or a line break");
        }
        // The sv suffix keeps the NUL in the set, which a plain C string would end at.
        if (value.find_first_of("\r\n\0"sv) != std::string::npos) {
            throw ArgumentError(Format("The header \"{0}\" holds a line break", name));
        }
    }
}

}  // namespace Orvane
