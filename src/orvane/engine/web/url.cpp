#include "orvane/engine/web/url.h"

#include <algorithm>
#include <filesystem>
#include <memory>

#include <curl/curl.h>
#include <re2/re2.h>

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

using ParsedUrl = std::unique_ptr<CURLU, decltype(&curl_url_cleanup)>;

/// Null when libcurl cannot read the address.
ParsedUrl Parse(std::string_view url, unsigned flags) {
    ParsedUrl parsed(curl_url(), &curl_url_cleanup);
    const bool isRead = url.find('\0') == std::string_view::npos &&
                        curl_url_set(parsed.get(), CURLUPART_URL, std::string(url).c_str(),
                                     flags | CURLU_ALLOW_SPACE | CURLU_URLENCODE) == CURLUE_OK;
    if (!isRead) parsed.reset();
    return parsed;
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
    auto at = std::string_view::npos;
    auto start = std::string_view::npos;
    if (Parse(url, CURLU_NON_SUPPORT_SCHEME)) {
        // Its user and password end at the last "@" before its path, query or fragment.
        start = url.find_first_not_of('/', url.find(':') + 1);
        const auto end = url.find_first_of("/?#", start);
        at = url.substr(0, end).rfind('@');
        if (at < start) at = std::string_view::npos;
    } else {
        // One that libcurl cannot read may hold "/", "?" or "#" in its password as well.
        at = url.rfind('@');
        const auto slashes = url.substr(0, at).find("//");
        start = slashes == std::string_view::npos ? 0 : slashes + 2;
    }
    if (at == std::string_view::npos) return std::string(url);
    return Format("{0}***{1}", url.substr(0, start), url.substr(at));
}

std::string WithoutCredentials(std::string_view url) {
    static const RE2 pair(Format("([?&#][^=&#]*(?i:{0})[^=&#]*=)[^&]*", credentialWords));
    auto text = WithoutUserInfo(url);
    RE2::GlobalReplace(&text, pair, "\\1***");
    return text;
}

std::string Normalize(const std::string& url) {
    if (const auto parsed = Parse(url, 0)) {
        const auto scheme = PartOf(parsed.get(), CURLUPART_SCHEME);
        if (scheme == "http" || scheme == "https" || scheme == "file") {
            return PartOf(parsed.get(), CURLUPART_URL);
        }
    }
    // A user and password are hidden, and then the query is left out: errors get logged.
    auto shown = WithoutUserInfo(url);
    shown.resize(std::min(shown.find('?'), shown.size()));
    throw ArgumentError(Format("\"{0}\" is no http, https or file address", shown));
}

}  // namespace Orvane::Url
