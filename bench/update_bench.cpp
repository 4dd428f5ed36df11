/*
 * Times a first start that downloads its content, with curl fetching the same bundles from the
 * same nginx as the yardstick. Update has a child process build the bundles, times curl, and then
 * starts the asset manager while stepping frames at a steady pace. Besides the time it records the
 * longest frame and the growth in memory, which the benchmark of one large file also holds to
 * limits.
 */
#include <cstdlib>
#include <filesystem>
#include <thread>

#include <sys/wait.h>
#include <unistd.h>

#include "orvane/base/crypto/random_bytes.h"
#include "orvane/content/assets/assets_manager.h"
#include "orvane/content/version/app_manager.h"

#include "harness.h"
#include "support/frames.h"
#include "support/nginx.h"
#include "support/test_content.h"

namespace Orvane::Bench {
namespace {

constexpr double mebibyte = 1024 * 1024;

// The longest frame is in seconds and the growth in bytes; the report converts them to
// milliseconds and MiB.
struct UpdateRun {
    Sample ours;
    Sample floor;
    double longestFrame = 0;
    double memoryGrowth = 0;
};

/// A first start that has these files to fetch, each a bundle, at 60 frames a second.
UpdateRun Update(int fileCount, std::size_t fileSize, std::string_view curlOptions) {
    Testing::TestContent content;
    std::filesystem::create_directories(content.build.serverFolder);
    const Testing::Nginx nginx(content.build.serverFolder);
    content.appConfig["playMode"] = 1;
    content.appConfig["resServerDebug"] = nginx.url();

    // Built in another process, to keep the build's memory out of this one's peak.
    const Testing::TempFolder floorFolder;
    if (fork() == 0) {
        for (int i = 0; i < fileCount; ++i) {
            // Random bytes do not compress, so the bundles stay about as large as asked.
            content.source().Write(Format("AssetPackages/Folder{0}/file{0}.bytes", i),
                                   RandomBytes(fileSize));
        }
        std::string list;
        for (const auto& bundle : content.Build().bundles) {
            // The form of a curl config file, which the -K option below reads.
            list += Format("url = {0}/CDN/PC/v1.0.0/{1}\n", nginx.url(), bundle.fileName());
        }
        floorFolder.Write("list", list);
        // Written out now, so that the disk is not still busy with the build during the timing.
        sync();
        // Skips destructors and exit handlers. The child has copies of the parent's objects, the
        // server and the folders among them, and must not clean them up.
        _exit(0);
    }
    // The bundles and curl's list are complete only once the child has ended.
    wait(nullptr);

    UpdateRun run;
    const auto curl =
        Format("cd '{0}' && curl -sf --no-progress-meter {1} --remote-name-all -K list",
               floorFolder.path(), curlOptions);
    run.floor = MeasureOnce([&] {
        if (std::system(curl.c_str()) != 0) throw IoError("curl failed");
    });
    // Keeps the writing of curl's files out of the time measured next.
    sync();

    const auto memoryBefore = ResidentMemory();
    const Core::AsyncProcess process;
    Version::AppManager::Instance().Init(process);
    run.ours = MeasureOnce([&] {
        AssetsKit::AssetsManager::Instance().Init(process);
        for (auto due = std::chrono::steady_clock::now(); !process.IsDone();) {
            // The deadlines are absolute, so a slow frame does not shift the later ones. After a
            // frame of 40 ms the next two deadlines have passed, and those frames start without
            // sleeping.
            std::this_thread::sleep_until(due += std::chrono::microseconds(16'667));
            run.longestFrame =
                std::max(run.longestFrame, MeasureOnce([] { Testing::StepFrames(); }).seconds);
        }
    });
    run.memoryGrowth = static_cast<double>(PeakResidentMemory() - memoryBefore);
    const auto& package = *AssetsKit::AssetsManager::Instance().package;
    // A new download plan with nothing left in it shows that every file arrived; otherwise a
    // partial update would count as a fast one.
    if (package.CreateDownload({}, {})->totalCount() != 0)
        throw IoError("The update is incomplete");
    return run;
}

ORVANE_BENCH("update/small") {
    const auto run = Update(1000, 64 * 1024, "--parallel --parallel-max 10");
    return {run.ours, run.floor, 3};
}

ORVANE_BENCH("update/large") {
    // One file of 512 MiB against a memory limit of 32 MiB: holding the whole file in memory would
    // fail. The frame limit of 8 ms is about half a frame at 60 a second.
    const auto run = Update(1, 512 * 1024 * 1024, "");
    return {run.ours,
            run.floor,
            2,
            false,
            Format("memory grew by {0:F1} MiB (under 32); longest frame {1:F1} ms (under 8)",
                   run.memoryGrowth / mebibyte, run.longestFrame * 1000),
            run.memoryGrowth < 32 * mebibyte && run.longestFrame < 0.008};
}

}  // namespace
}  // namespace Orvane::Bench
