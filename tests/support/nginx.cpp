/*
 * Runs nginx as a child process on a socket that this process has already opened. The constructor
 * writes the configuration, and a certificate if needed, into a temporary folder, then forks and
 * passes the socket's number in the environment. That folder is the child's prefix, where the
 * relative names in the configuration are looked up.
 */
#include "support/nginx.h"

#include <csignal>
#include <cstdlib>

#include <arpa/inet.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include "orvane/base/errors.h"
#include "orvane/base/text/format.h"

namespace Orvane::Testing {
namespace {

constexpr const char* program = "/usr/sbin/nginx";

// `daemon off` keeps nginx in the process that was forked, so `process_` stays the one to signal
// and wait for.
constexpr std::string_view configuration = R"(
daemon off;
{4}
pid nginx.pid;
error_log stderr alert;
events {{}}
http {{
    access_log off;
    sendfile on;
    keepalive_requests 1000000;
    client_body_temp_path temp; proxy_temp_path temp; fastcgi_temp_path temp;
    uwsgi_temp_path temp; scgi_temp_path temp;
    server {{
        listen 127.0.0.1:{0} {1};
        root "{2}";
        {3}
    }}
}}
)";

/// Gives the socket, and its port in `port`.
int ListenOnFreePort(int& port) {
    // Made without SOCK_CLOEXEC, because the socket must stay open across the exec.
    const int listener = socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK, 0);
    // The port is left at 0, so bind picks a free one and getsockname reads it back.
    sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    auto* generic = reinterpret_cast<sockaddr*>(&address);
    socklen_t size = sizeof address;
    if (bind(listener, generic, size) != 0 || listen(listener, SOMAXCONN) != 0 ||
        getsockname(listener, generic, &size) != 0) {
        throw IoError("No loopback port is free");
    }
    port = ntohs(address.sin_port);
    return listener;
}

void MakeCertificate(const TempFolder& folder) {
    const auto command = Format(
        "cd '{0}' && openssl req -x509 -newkey ed25519 -nodes -days 1 -subj /CN=127.0.0.1 "
        "-addext subjectAltName=IP:127.0.0.1 -keyout key.pem -out cert.pem 2>/dev/null",
        folder.path());
    if (std::system(command.c_str()) != 0) throw IoError("openssl made no certificate");
}

}  // namespace

Nginx::Nginx(const std::string& folder, Scheme scheme, std::string_view directives)
    : scheme_(scheme) {
    if (access(program, X_OK) != 0) throw IoError("nginx is missing: run scripts/setup");
    const bool isSecure = scheme == Scheme::Https;
    if (isSecure) MakeCertificate(home_);

    // nginx inherits the listening socket, so nobody can take the port and nobody has to wait.
    const int listener = ListenOnFreePort(port_);
    // The last directive has no semicolon, because the listen line of the configuration supplies
    // it.
    const auto tls = isSecure ? "ssl; ssl_certificate cert.pem; ssl_certificate_key key.pem" : "";
    // Otherwise the worker of a root process could not read the test's private folders.
    const auto user = geteuid() == 0 ? "user root;" : "";
    const auto file =
        home_.Write("nginx.conf", Format(configuration, port_, tls, folder, directives, user));
    // All texts are built before the fork: in a process with threads, the child should not
    // allocate memory before the exec.
    const auto home = home_.path();
    const auto inherited = Format("NGINX={0};", listener);
    const char* environment[] = {inherited.c_str(), nullptr};

    process_ = fork();
    if (process_ == 0) {
        // Ends nginx even when the test dies without running the destructor.
        prctl(PR_SET_PDEATHSIG, SIGTERM);
        execle(program, program, "-e", "/dev/null", "-p", home.c_str(), "-c", file.c_str(), nullptr,
               environment);
        _exit(EXIT_FAILURE);
    }
    // This copy must go, or the port would still take connections after nginx has ended.
    close(listener);
    if (process_ < 0) throw IoError("nginx could not be started");
}

Nginx::~Nginx() {
    kill(process_, SIGTERM);
    // Waits, so that nginx is gone before its folder is destroyed.
    waitpid(process_, nullptr, 0);
}

std::string Nginx::url(std::string_view path) const {
    return Format("{0}://127.0.0.1:{1}{2}", scheme_ == Scheme::Https ? "https" : "http", port_,
                  path);
}

}  // namespace Orvane::Testing
