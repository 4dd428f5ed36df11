#include <chrono>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <future>
#include <thread>

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/tcp.h>

#include "orvane/net/download/downloader.h"
#include "orvane/net/socket/net_manager.h"

#include "harness.h"
#include "support/frames.h"
#include "support/nginx.h"
#include "support/tcp_peer.h"

namespace Orvane::Bench {
namespace {

using namespace NetKit;
using namespace std::chrono_literals;
using Testing::TcpPeer;

constexpr std::size_t mebibyte = 1 << 20;

ORVANE_BENCH("download") {
    const Testing::TempFolder folder;
    {
        const auto served = Descriptor::Open(folder.Write("served/pack", ""), O_WRONLY);
        const std::string block(mebibyte, 'x');
        for (int i = 0; i < 512; ++i) served.Write(block);
        served.Sync();
    }
    const Testing::Nginx nginx(folder / "served");

    const auto command = Format("curl -sf -o '{0}' {1}", folder / "floor", nginx.url("/pack"));
    const auto floor = MeasureOnce([&] {
        if (std::system(command.c_str()) != 0) throw IoError("curl failed");
    });
    // Shown beside the floor, because the downloader also waits until the file is on the disk.
    const auto sync = MeasureOnce([&] { Descriptor::Open(folder / "floor", O_RDONLY).Sync(); });
    std::filesystem::remove(folder / "floor");

    const auto before = ResidentMemory();
    Downloader downloader({"pack", nginx.url("/pack"), folder / "pack"});
    const auto ours = MeasureOnce([&] {
        downloader.Start();
        for (auto next = std::chrono::steady_clock::now(); !downloader.IsStop();) {
            std::this_thread::sleep_until(next += 16'667us);
            Testing::StepFrames();
        }
    });
    const double growth = static_cast<double>(PeakResidentMemory() - before) / mebibyte;
    return {.ours = ours,
            .floor = floor,
            .goal = 1.5,
            .remark = Format(
                "memory grew by {0:F1} MiB (under 16); syncing curl's file took {1:F2} s more",
                growth, sync.seconds),
            .meetsOtherGoals = downloader.IsComplete() && growth < 16};
}

constexpr int echo = 1;
constexpr int roundTrips = 10'000;
constexpr std::size_t echoSize = 12;

struct EchoRequest : Request {
    int Protocaol() const override { return echo; }
    void Serialize(ByteBuffer& buffer) const override {
        Request::Serialize(buffer);
        buffer.WriteLong(7);
    }
};

struct EchoResponse : Response {
    int Protocaol() const override { return echo; }
    void Deserialize(ByteBuffer& buffer) override { benchmark::DoNotOptimize(buffer.ReadLong()); }
};

/// Serves one connection.
std::jthread StartEcho(TcpPeer& server, int count) {
    server.Listen();
    return std::jthread([&server, count] {
        server.Accept();
        for (int i = 0; i < count; ++i) server.Send(server.Receive(echoSize));
    });
}

Sample EchoByBlockingCalls() {
    TcpPeer server;
    const auto thread = StartEcho(server, roundTrips);
    const Descriptor client(socket(AF_INET, SOCK_STREAM, 0), "a socket");
    const sockaddr_in address{AF_INET, htons(server.port()), {htonl(INADDR_LOOPBACK)}};
    if (connect(client.number(), reinterpret_cast<const sockaddr*>(&address), sizeof address) !=
        0) {
        RaiseSystemError("connect to", "the echo server");
    }
    const int on = 1;
    setsockopt(client.number(), IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);

    char bytes[echoSize] = {};
    return MeasureOnce([&] {
        for (int i = 0; i < roundTrips; ++i) {
            send(client.number(), bytes, echoSize, 0);
            recv(client.number(), bytes, echoSize, MSG_WAITALL);
        }
    });
}

/// Connects, and runs `use` with a function that sends from this thread and waits for the listener.
void WithEchoClient(int count, const auto& use) {
    TcpPeer server;
    const auto thread = StartEcho(server, count + 1);
    std::atomic<std::promise<void>*> waiting;
    auto& net = NetManager::Instance();
    net.AddProtocol<EchoResponse>(echo);
    net.AddResponseListener(
           echo, [&](const auto&) { std::promise(std::move(*waiting.load())).set_value(); })
        .ConnectServer("127.0.0.1", server.port());

    const auto roundTrip = [&] {
        std::promise<void> promise;
        const auto answer = promise.get_future();
        waiting = &promise;
        net.SendMessage(std::make_shared<EchoRequest>());
        answer.wait();
    };
    roundTrip();
    use(roundTrip);
    net.DisconnectServer();
}

ORVANE_BENCH("socket/echo") {
    Outcome outcome{.floor = EchoByBlockingCalls(), .goal = 3};
    WithEchoClient(roundTrips, [&](const auto& roundTrip) {
        outcome.ours = MeasureOnce([&] {
            for (int i = 0; i < roundTrips; ++i) roundTrip();
        });
    });
    return outcome;
}

ORVANE_BENCH("socket/idle") {
    double busy = 0;
    WithEchoClient(0, [&](const auto&) {
        const auto before = std::clock();
        std::this_thread::sleep_for(1s);
        busy = static_cast<double>(std::clock() - before) / CLOCKS_PER_SEC;
    });
    return {.ours = {.seconds = busy},
            .remark = Format("{0:F3}% of a core (under 1)", busy * 100),
            .meetsOtherGoals = busy < 0.01};
}

}  // namespace
}  // namespace Orvane::Bench
