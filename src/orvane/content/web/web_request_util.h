#pragma once

#include <string>

#include "orvane/base/lifetime/delegate.h"
#include "orvane/core/managers/singleton.h"

namespace Orvane::NetKit {

/// The smallest HTTP client: no retries, no reachability test, nothing logged. Time-outs are in
/// seconds, and the callback runs on the main thread in a later frame.
class WebRequestUtil : public Core::Singleton<WebRequestUtil> {
public:
    /// (isSuccess, response, error). A status other than 2xx is a failure, without its body.
    using ResponseCallback = Action<bool, std::string, std::string>;

    void Get(std::string uri, int timeout, ResponseCallback callback);
    void PostJson(std::string uri, std::string jsonData, int timeout, ResponseCallback callback);
    void PostBytes(std::string uri, std::string data, int timeout, ResponseCallback callback);
};

}  // namespace Orvane::NetKit
