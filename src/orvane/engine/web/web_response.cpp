/*
 * Finds headers by name and gives a body as text, changing neither.
 */
#include "orvane/engine/web/web_response.h"

#include "orvane/base/text/strings.h"
#include "orvane/base/text/utf8.h"

namespace Orvane {

std::optional<std::string> FindHeader(const WebHeaders& headers, std::string_view name) {
    for (const auto& [key, value] : headers) {
        // A header with an empty value is still found; nullopt means there is none.
        if (Strings::EqualsIgnoringCase(key, name)) return value;
    }
    return std::nullopt;
}

std::string WebResponse::text() const {
    return Utf8::FromFileBytes(body);
}

}  // namespace Orvane
