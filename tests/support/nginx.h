#pragma once

#include <string>
#include <string_view>

#include <sys/types.h>

#include "support/temp_folder.h"

namespace Orvane::Testing {

/// An nginx that serves a folder on a free loopback port for as long as this object, or the thread
/// that made it, lives. It can be asked at once. Benchmarks use it too, so it needs no test
/// library.
class Nginx {
public:
    /// Https serves under a certificate made on the spot, which nobody trusts.
    enum class Scheme { Http, Https };

    /// `directives` go into the server block: `location = /time { return 200 "1"; }`.
    explicit Nginx(const std::string& folder, Scheme scheme = Scheme::Http,
                   std::string_view directives = {});
    ~Nginx();
    Nginx(const Nginx&) = delete;
    Nginx& operator=(const Nginx&) = delete;

    int port() const { return port_; }
    /// `path` begins with a slash, or is empty.
    std::string url(std::string_view path = {}) const;

private:
    TempFolder home_;
    Scheme scheme_;
    int port_ = 0;
    pid_t process_ = -1;
};

}  // namespace Orvane::Testing
