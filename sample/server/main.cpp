// What a game's servers do for the client, on this machine only: content, with ranges; the
// forced-update answer; the time.
#include <cstdlib>
#include <iostream>
#include <optional>

#include <CLI/CLI.hpp>
#include <httplib.h>

#include "orvane/base/json/json.h"
#include "orvane/base/time/date_time.h"

namespace {

using namespace Orvane;

constexpr auto loopback = "127.0.0.1";

// Puts the data into the envelope that both API routes share. The 200 is a field of the JSON body,
// apart from the HTTP status.
void Answer(httplib::Response& response, const ValueMap& data) {
    response.set_content(Json::Dump(ValueMap{{"code", 200}, {"msg", "ok"}, {"data", data}}),
                         "application/json");
}

// Does not return while the server listens, which is why a handler may hold remark by reference.
void Serve(const std::string& root, int port, const std::optional<std::string>& remark) {
    httplib::Server server;
    server.set_tcp_nodelay(true);
    server.set_mount_point("/", root);
    server.Get("/api/v1/player/res_config", [&](const auto&, auto& response) {
        Answer(response, {{"forceUpdate", remark ? 1 : 0}, {"remark", remark.value_or("")}});
    });
    server.Get("/api/v1/time", [](const auto&, auto& response) {
        Answer(response, {{"currentTime", Format("{0:yyyy-MM-dd HH:mm:ss}", DateTime::Now())}});
    });

    // Both ways end in one number. bind_to_any_port gives the port it found, while bind_to_port
    // only tells whether it worked, so the requested port is passed on, or -1 on failure.
    const int bound = port == 0                             ? server.bind_to_any_port(loopback)
                      : server.bind_to_port(loopback, port) ? port
                                                            : -1;
    if (bound < 0) throw IoError(Format("Cannot listen on port {0}", port));
    // Flushed because the next call blocks, and a reader on a pipe would otherwise wait for the
    // port.
    std::cout << bound << '\n' << std::flush;
    server.listen_after_bind();
}

}  // namespace

int main(int argc, char** argv) try {
    std::string root;
    int port = 0;
    std::optional<std::string> remark;
    CLI::App line("Serves the sample on 127.0.0.1, and prints its port.", "sample-server");
    line.add_option("root", root, "The served tree")->required()->check(CLI::ExistingDirectory);
    line.add_option("port", port, "Any free one unless given")->check(CLI::Range(0, 65535));
    line.add_option("--force-update", remark, "Turn every app away, with this notice");
    // On a bad command line or a call for help this macro returns from main itself, so Serve is
    // not reached.
    CLI11_PARSE(line, argc, argv);
    Serve(root, port, remark);
    return EXIT_SUCCESS;
} catch (const std::exception& error) {
    std::cerr << "sample-server: " << error.what() << '\n';
    return EXIT_FAILURE;
}
