#include "orvane/engine/web/url.h"

#include <filesystem>
#include <memory>

#include <curl/curl.h>

#include "orvane/base/errors.h"
#include "orvane/base/text/format.h"

namespace Orvane::Url {
namespace {

/// Takes over a text that libcurl allocated.
std::string Adopt(char* text) {
    const std::unique_ptr<char, decltype(&curl_free)> owner(text, &curl_free);
    return text ? text : "";
}

std::string PartOf(CURLU* url, CURLUPart part) {
    char* text = nullptr;
    curl_url_get(url, part, &text, 0);
    return Adopt(text);
}

}  // namespace

std::string Escape(std::string_view text) {
    if (text.empty()) return {};
    return Adopt(curl_easy_escape(nullptr, text.data(), static_cast<int>(text.size())));
}

std::string OfFile(std::string_view path) {
    std::string url = "file://";
    for (const auto& element : std::filesystem::absolute(path).relative_path()) {
        url += '/' + Escape(element.native());
    }
    return url;
}

std::string WithoutUserInfo(std::string_view url) {
    const auto at = url.substr(0, url.find('?')).rfind('@');
    if (at == std::string_view::npos) return std::string(url);
    const auto slashes = url.substr(0, at).find("//");
    const auto start = slashes == std::string_view::npos ? 0 : slashes + 2;
    return Format("{0}***{1}", url.substr(0, start), url.substr(at));
}

std::string Normalize(const std::string& url) {
    const std::unique_ptr<CURLU, decltype(&curl_url_cleanup)> parsed(curl_url(), &curl_url_cleanup);
    if (url.find('\0') == std::string::npos &&
        curl_url_set(parsed.get(), CURLUPART_URL, url.c_str(),
                     CURLU_ALLOW_SPACE | CURLU_URLENCODE) == CURLUE_OK) {
        const auto scheme = PartOf(parsed.get(), CURLUPART_SCHEME);
        if (scheme == "http" || scheme == "https" || scheme == "file") {
            return PartOf(parsed.get(), CURLUPART_URL);
        }
    }
    // The query is left out, and a user and password are hidden: errors get logged.
    throw ArgumentError(Format("\"{0}\" is no http, https or file address",
                               WithoutUserInfo(url.substr(0, url.find('?')))));
}

}  // namespace Orvane::Url
