/*
 * Reads shipped files directly from the file system, or by web request where the platform needs
 * it. Read suspends its caller for the request, while ReadIfExists waits for it.
 */
#include "orvane/engine/assets/built_in.h"

#include "orvane/base/io/files.h"
#include "orvane/base/text/strings.h"
#include "orvane/engine/host/application.h"
#include "orvane/engine/web/url.h"
#include "orvane/engine/web/web.h"

namespace Orvane::BuiltIn {

bool NeedsWebRequest() {
    return Application::host().platform == Platform::Android;
}

std::string UrlOf(const std::string& path) {
    // A path that already has a scheme is used as it is.
    return Strings::Contains(path, "://") ? path : Url::OfFile(path);
}

Task<std::string> Read(std::string path) {
    if (!NeedsWebRequest()) co_return Files::Read(path);

    const auto response = co_await Web::Fetch({.url = UrlOf(path)});
    if (!response.isSuccess()) throw WebError("Cannot read " + path + ": " + response.error);
    co_return response.body;
}

std::optional<std::string> ReadIfExists(const std::string& path) {
    if (!NeedsWebRequest()) return Files::ReadIfExists(path);

    auto response = Web::SendAndWait({.url = UrlOf(path)});
    // Every failed request gives nothing, whatever the reason, so a result without a value does
    // not prove that the file is absent.
    return response.isSuccess() ? std::optional(std::move(response.body)) : std::nullopt;
}

}  // namespace Orvane::BuiltIn
