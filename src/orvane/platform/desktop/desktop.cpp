/*
 * Tells whether the machine has a network by walking its interface list, and hands web addresses
 * to the browser through SDL.
 */
#include "orvane/platform/desktop/desktop.h"

#include <SDL.h>
#include <ifaddrs.h>
#include <net/if.h>

#include "orvane/base/text/format.h"
#include "orvane/engine/host/log.h"
#include "orvane/engine/web/url.h"

namespace Orvane::Desktop {

Reachability DetectReachability() {
    ifaddrs* first = nullptr;
    if (getifaddrs(&first) != 0) return Reachability::None;
    const std::unique_ptr<ifaddrs, decltype(&freeifaddrs)> list(first, &freeifaddrs);
    for (const auto* entry = first; entry; entry = entry->ifa_next) {
        // An interface without an address has a null ifa_addr and is passed over as AF_UNSPEC.
        const int family = entry->ifa_addr ? entry->ifa_addr->sa_family : AF_UNSPEC;
        // Of the two flags just IFF_RUNNING may be set, which leaves out a running loopback.
        if ((family == AF_INET || family == AF_INET6) &&
            (entry->ifa_flags & (IFF_RUNNING | IFF_LOOPBACK)) == IFF_RUNNING) {
            return Reachability::Lan;
        }
    }
    return Reachability::None;
}

void OpenWebPage(const std::string& url) {
    if (!url.starts_with("http://") && !url.starts_with("https://")) {
        Log::Error(
            Format("\"{0}\" is not the address of a web page", Url::WithoutCredentials(url)));
    } else if (SDL_OpenURL(url.c_str()) != 0) {
        Log::Error(Format("Cannot open {0}: {1}", Url::WithoutCredentials(url), SDL_GetError()));
    }
}

}  // namespace Orvane::Desktop
