// Kills the real player while it updates the staged sample, and starts it again to see what it
// enters.
#include <atomic>
#include <filesystem>

#include "orvane/base/crypto/digest.h"
#include "orvane/base/errors.h"
#include "orvane/base/io/files.h"
#include "orvane/base/json/json.h"
#include "orvane/base/text/format.h"
#include "orvane/base/text/strings.h"
#include "orvane/engine/package/manifest.h"

#include "support/http_server.h"
#include "support/staged_sample.h"
#include "torture.h"

namespace Orvane::Torture {
namespace fs = std::filesystem;
using Testing::HttpReply;
using Testing::InBuild;
namespace {

/// One published version of the sample's package.
struct Edition {
    std::string versionFile;
    std::string manifestFile;
    Manifest manifest;
    /// What its game module logs once it runs.
    std::string runs;
};

/// The staged sample, served with both editions, and a device that holds one of them.
class Bench {
public:
    Bench() {
        server_.ServeFolder(sample_.serverFolder());
        sample_.Publish(server_.port());
        editions_[0] = Read("Lantern Vale is open");
        std::int64_t largest = 0;
        for (const auto& bundle : editions_[0].manifest.bundles) {
            largest = std::max(largest, bundle.size);
        }
        // The module goes into a file in memory, which the limit also holds to.
        fileSizeLimit_ = (largest / 1024 + 1) * 1024 + (1 << 20);
        // The second has another module, and a file of its own that is too large for the limit.
        sample_.Publish(server_.port(), {"--module", InBuild("lib/patched_game.so"),
                                         MakeBallast(fileSizeLimit_ + (1 << 20))});
        editions_[1] = Read("The patched game runs");
        server_.On(versionPath_, [this](const auto&) {
            const int offered = offered_;
            return offered < 0 ? HttpReply{.status = 503}
                               : HttpReply{.body = editions_[offered].versionFile};
        });
        Offer(0);
        Enter(PlayCommand(), 0, "The first start");
        fs::copy(sample_.dataFolder(), firstDevice_, fs::copy_options::recursive);
    }

    /// A device only ever moves on to newer content, so a round that should update starts from
    /// the device as the first start left it.
    void BackToTheFirstEdition() {
        fs::remove_all(sample_.dataFolder());
        fs::copy(firstDevice_, sample_.dataFolder(), fs::copy_options::recursive);
        held_ = 0;
    }

    int held() const { return held_; }
    /// Leaves room for every file of the first edition, and none for the ballast.
    std::int64_t fileSizeLimit() const { return fileSizeLimit_; }
    Words PlayCommand() const { return sample_.PlayCommand(); }

    /// What the server answers to a request for the newest version from now on: an edition, or
    /// for -1 a failure.
    void Offer(int edition) { offered_ = edition; }

    /// The bundle that only the second edition has.
    const BundleInfo& Ballast() const {
        for (const auto& bundle : editions_[1].manifest.bundles) {
            if (Strings::Contains(bundle.assets.front(), "Ballast")) return bundle;
        }
        throw MissingKeyError("The second edition has no ballast");
    }

    /// Checks the files of the device, and then that a start with no update at hand enters the
    /// edition that they hold. Gives its index.
    int CheckHeld(std::string_view when) {
        Offer(-1);
        const auto active = Files::ReadIfExists(cache_ / "active.manifest");
        int held = -1;
        for (int index : {0, 1}) {
            if (active == editions_[index].manifestFile) held = index;
        }
        if (held < 0) throw Error(Format("{0}: the active manifest is of neither edition", when));
        for (const auto& bundle : editions_[held].manifest.bundles) {
            const auto inApp = builtIn_ / bundle.fileName();
            const auto path = fs::exists(inApp) ? inApp : cache_ / bundle.fileName();
            if (!fs::exists(path) || fs::file_size(path) != std::uintmax_t(bundle.size) ||
                Sha256HexOfFile(path) != bundle.hash) {
                throw Error(Format("{0}: {1} is not the file that its manifest lists", when,
                                   path.native()));
            }
        }
        Enter(PlayCommand(), held, when);
        return held;
    }

    /// Runs `command`, a player, until it has entered the module, in which the game of `edition`
    /// must run without an error before it. Gives the player's output.
    std::string Enter(const Words& command, int edition, std::string_view when) {
        Testing::ChildProcess player(command);
        const int ran = player.WaitForOneOf({editions_[0].runs, editions_[1].runs, "[Error]"});
        player.Stop();
        if (ran != edition) {
            throw Error(Format("{0}: the game of edition {1} should run, but the player said:\n{2}",
                               when, edition + 1, player.output()));
        }
        held_ = edition;
        return player.output();
    }

private:
    Edition Read(std::string runs) {
        const auto folder = fs::path(sample_.serverFolder()) / "CDN/PC/v1.0.0";
        const auto versionFile = Files::Read(folder / "LanternVale.version");
        const auto manifestFile = Files::Read(
            folder / PackageFiles::ManifestFile("LanternVale", Strings::Trim(versionFile)));
        return {versionFile, manifestFile,
                Json::Read<Manifest>(manifestFile.substr(manifestFile.find('\n') + 1)),
                std::move(runs)};
    }

    std::string MakeBallast(std::int64_t size) {
        Random random(1);
        std::string bytes(size, '\0');
        for (char& byte : bytes) byte = static_cast<char>(random());
        return fs::path(
                   ballastContent_.Write("AssetPackages/HotUpdate/Ballast/Ballast.bytes", bytes))
            .parent_path()
            .parent_path()
            .parent_path()
            .parent_path();
    }

    Testing::StagedSample sample_;
    Testing::HttpServer server_;
    Testing::TempFolder ballastContent_;
    const std::string versionPath_ = "/CDN/PC/v1.0.0/LanternVale.version";
    const fs::path cache_ = fs::path(sample_.dataFolder()) / PackageFiles::Folder("LanternVale");
    const fs::path builtIn_ =
        fs::path(sample_.appFolder()) / "BuiltIn" / PackageFiles::Folder("LanternVale");
    const fs::path firstDevice_ = fs::path(sample_.dataFolder()).concat(".first");
    std::array<Edition, 2> editions_;
    std::atomic<int> offered_ = -1;
    std::int64_t fileSizeLimit_ = 0;
    int held_ = 0;
};

}  // namespace

Tally KillDuringUpdates(int rounds, Random& random) {
    using Clock = std::chrono::steady_clock;
    const auto start = Clock::now();
    Bench bench;
    // An update that is let finish gives the span in which the kills fall.
    bench.Offer(1);
    const auto updateStart = Clock::now();
    bench.Enter(bench.PlayCommand(), 1, "An update");
    const auto span =
        std::chrono::duration_cast<std::chrono::microseconds>(Clock::now() - updateStart);
    Tally tally;
    for (int round = 1; round <= rounds; ++round) {
        if (bench.held() == 1) bench.BackToTheFirstEdition();
        const int wanted = 1;
        bench.Offer(wanted);
        Testing::ChildProcess player(bench.PlayCommand());
        player.ReadFor(std::chrono::microseconds(Pick(random, 0, span.count())));
        player.Stop(SIGKILL);
        ++tally.kills;
        const int held = bench.CheckHeld(Format("Round {0}", round));
        ++(held == wanted ? tally.tookNew : tally.keptOld);
    }
    tally.time = Clock::now() - start;
    return tally;
}

void FillTheDiskDuringAnUpdate() {
    Bench bench;
    bench.Offer(1);
    const auto output = bench.Enter(UnderFileSizeLimit(bench.fileSizeLimit(), bench.PlayCommand()),
                                    0, "An update to a full disk");
    if (!Strings::Contains(output, bench.Ballast().fileName()) ||
        !Strings::Contains(output, "File too large")) {
        throw Error("An update to a full disk did not say which file did not fit:\n" + output);
    }
    bench.CheckHeld("After an update to a full disk");
    bench.Offer(1);
    bench.Enter(bench.PlayCommand(), 1, "An update once there is room");
    bench.CheckHeld("After an update once there is room");
}

}  // namespace Orvane::Torture
