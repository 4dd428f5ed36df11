/*
 * Times the start of the staged sample, from launching its process until the expected text appears
 * in its output. The yardstick is curl fetching three addresses from the same local nginx, one of
 * them answered by a fixed reply. Both go through BestOf, which warms the caches and then keeps
 * the quickest run.
 */
#include <algorithm>
#include <ranges>

#include "orvane/base/errors.h"

#include "harness.h"
#include "support/nginx.h"
#include "support/staged_sample.h"

namespace Orvane::Bench {
namespace {

using namespace Testing;

// Other work on the machine can only slow a run down, so the quickest is the steadiest figure. The
// view is lazy: a run happens when min reads its element.
Sample BestOf(const std::function<Sample()>& run) {
    constexpr int runs = 7;
    run();  // Fills the caches: the system's, and the device's with the content.
    return std::ranges::min(
        std::views::iota(0, runs) | std::views::transform([&](int) { return run(); }), {},
        &Sample::seconds);
}

ORVANE_BENCH("start") {
    StagedSample sample;
    const Nginx nginx(sample.serverFolder(), Nginx::Scheme::Http, R"(
        location = /api/v1/player/res_config {
            return 200 '{"code": 200, "data": {"forceUpdate": 0, "remark": ""}}';
        })");
    // Comes after nginx is constructed, because the sample is published with its port.
    sample.Publish(nginx.port());

    const auto startPlayer = [&] {
        // Declared outside the timed part, so that ending the player does not count towards its
        // start.
        std::unique_ptr<ChildProcess> player;
        return MeasureOnce([&] {
            player.reset(new ChildProcess(sample.Play({"--uncapped"})));
            if (!player->WaitFor("开始游戏")) throw Error(player->output());
        });
    };
    const auto runCurl = [&] {
        return MeasureOnce([&] {
            // Without --fail-early curl's exit code would speak for the last address alone, and an
            // earlier failure could pass unnoticed.
            ChildProcess curl({"curl", "--silent", "--fail", "--fail-early", "--noproxy", "*",
                               nginx.url("/CDN/PC/Version/gameVersion.json"),
                               nginx.url("/api/v1/player/res_config"),
                               nginx.url("/CDN/PC/v1.0.0/LanternVale.version")});
            if (curl.Wait() != 0) throw Error("curl failed");
        });
    };
    return {.ours = BestOf(startPlayer), .floor = BestOf(runCurl), .goal = 8};
}

}  // namespace
}  // namespace Orvane::Bench
