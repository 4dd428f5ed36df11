#include <filesystem>

#include "orvane/base/io/files.h"
#include "orvane/base/json/json.h"
#include "orvane/base/text/strings.h"
#include "orvane/engine/canvas/text.h"
#include "orvane/engine/package/manifest.h"
#include "orvane/engine/web/url.h"
#include "orvane/platform/player/player.h"

#include "support/frames.h"
#include "support/http_server.h"
#include "support/log_capture.h"
#include "support/nginx.h"
#include "support/pointing.h"
#include "support/staged_sample.h"

namespace Orvane::Testing {
namespace {

namespace fs = std::filesystem;
using testing::AllOf;
using testing::HasSubstr;
using testing::Not;

constexpr auto sampleRuns = "Lantern Vale is open";
constexpr auto patchRuns = "The patched game runs";
constexpr auto moduleEntered = "开始游戏";

/// Runs the player until it logs `line`, quits it, and gives its whole log.
std::string PlayUntil(const StagedSample& sample, std::string_view line, int status = 0,
                      const std::string& network = "lan") {
    auto player = sample.Play({}, network);
    EXPECT_TRUE(player.WaitFor(line)) << "No \"" << line << "\" in:\n" << player.output();
    EXPECT_EQ(player.Stop(), status) << player.output();
    return player.output();
}

/// The file of the bundle that holds an asset, in the one version that the server has.
std::string BundleOf(const StagedSample& sample, std::string_view asset) {
    for (const auto& file : fs::directory_iterator(sample.serverFolder() + "/CDN/PC/v1.0.0")) {
        if (file.path().extension() != ".manifest") continue;
        const auto text = Files::Read(file.path());
        for (const auto& bundle : Json::Read<Manifest>(text.substr(text.find('\n') + 1)).bundles) {
            if (std::ranges::any_of(bundle.assets,
                                    [&](const auto& at) { return at.ends_with(asset); }))
                return bundle.fileName();
        }
    }
    throw MissingKeyError(Format("No bundle holds {0}", asset));
}

class LaunchTest : public testing::Test {
protected:
    using Tamperer = HttpServer::Tamperer;

    LaunchTest() {
        server.ServeFolder(sample.serverFolder());
        sample.Publish(server.port());
    }

    void PublishPatch() {
        sample.Publish(server.port(), {"--module", InBuild("lib/patched_game.so")});
        server.ForgetCalls();
    }
    void TamperWith(std::string ending, std::function<void(HttpReply&)> change) {
        server.Tamper([=](const HttpCall& call, HttpReply& reply) {
            if (call.path.ends_with(ending)) change(reply);
        });
    }
    auto Requests(std::string_view ending) const {
        return std::ranges::count_if(server.calls(),
                                     [&](const auto& call) { return call.path.ends_with(ending); });
    }
    void UpdateOverBadNetworks(const std::string& ending);
    auto CachedBundles() const {
        return std::ranges::count_if(
            fs::recursive_directory_iterator(sample.dataFolder()),
            [](const auto& file) { return file.path().extension() == ".bundle"; });
    }

    StagedSample sample;
    HttpServer server;
};

TEST_F(LaunchTest, TheFirstStartDownloadsTheSecondNothingAndTheThirdNeedsNoServer) {
    EXPECT_THAT(PlayUntil(sample, sampleRuns), Not(HasSubstr("[Error]")));
    EXPECT_GT(Requests(".bundle"), 0);

    server.ForgetCalls();
    PlayUntil(sample, sampleRuns);
    EXPECT_EQ(Requests(".version"), 1);
    EXPECT_EQ(Requests(".manifest") + Requests(".bundle"), 0);

    server.Stop();
    PlayUntil(sample, sampleRuns);
}

TEST_F(LaunchTest, AChangedModuleArrivesAloneAndReplacesTheOldOne) {
    PlayUntil(sample, sampleRuns);
    const auto cached = CachedBundles();
    PublishPatch();
    PlayUntil(sample, patchRuns);
    EXPECT_EQ(Requests(".bundle"), 1);
    EXPECT_EQ(CachedBundles(), cached);
}

TEST_F(LaunchTest, ANewerAppOrAForcedUpdateGivesThePromptAndNoModule) {
    sample.Publish(server.port(), {"--latest-app-version", "v1.1.0"});
    EXPECT_THAT(PlayUntil(sample, "needs a newer app: 山谷"), Not(HasSubstr(moduleEntered)));
    EXPECT_GT(CachedBundles(), 0);

    const HttpReply forced{.body = R"({"code":200,"data":{"forceUpdate":1,"remark":"Now!"}})"};
    server.On("/api/v1/player/res_config", forced);
    PlayUntil(sample, "needs a newer app: Now!");

    sample.Publish(server.port());
    EXPECT_THAT(PlayUntil(sample, "needs a newer app: Now!"), Not(HasSubstr(moduleEntered)));
}

TEST_F(LaunchTest, AFirstStartWithoutNetworkShowsTheTipAndSaysWhatIsMissing) {
    server.Stop();
    EXPECT_THAT(PlayUntil(sample, "lacks", 0, "none"),
                AllOf(HasSubstr("弹窗弹出"), HasSubstr("lacks"), Not(HasSubstr(moduleEntered))));
}

TEST_F(LaunchTest, AFirstStartThatMissesOneFileWaitsAtTheTipAndNeverEntersHalfAGame) {
    for (const auto* asset : {"Home.prefab", "GuideList.json", "localizationConfig.json"}) {
        fs::remove_all(sample.dataFolder());
        TamperWith(BundleOf(sample, asset), [](auto& reply) { reply.status = 503; });
        EXPECT_THAT(PlayUntil(sample, "弹窗弹出"),
                    AllOf(HasSubstr("lacks"), Not(HasSubstr(moduleEntered))))
            << asset;
    }
}

TEST(LaunchRetryTest, TheTipsRetryPlaysWholeOnceTheMissingFileIsServed) {
    StagedSample sample;
    HttpServer server;
    server.ServeFolder(sample.serverFolder());
    sample.Publish(server.port());
    const auto bundle = BundleOf(sample, "Home.prefab");
    server.Tamper([&](const HttpCall& call, HttpReply& reply) {
        if (call.path.ends_with(bundle)) reply.status = 503;
    });

    const LogCapture log;
    const Player player({.appFolder = sample.appFolder(),
                         .dataFolder = sample.dataFolder(),
                         .isHeadless = true,
                         .network = Reachability::Lan});
    constexpr auto tip = "Launcher/Dialogs/NoNetwork";
    ASSERT_TRUE(StepUntil([&] { return SceneObject::Find(tip) || Application::hasFailed(); }));
    EXPECT_THAT(log.errors(), testing::ElementsAre(HasSubstr("lacks")));
    // It stays, as long as nobody retries.
    StepFrames(30);
    EXPECT_TRUE(SceneObject::Find(tip));
    EXPECT_FALSE(SceneObject::Find("Home"));

    server.Tamper(nullptr);
    Tap(std::string(tip) + "/Card/Retry");
    ASSERT_TRUE(StepUntil(
        [&] { return std::ranges::count(log.lines(), sampleRuns) || Application::hasFailed(); }));
    ASSERT_TRUE(StepUntil([] { return !SceneObject::Find("Loading/Normal"); }));
    StepFrames(2);
    ASSERT_TRUE(SceneObject::Find("Home/Embers"));
    EXPECT_THAT(SceneObject::Find("Home/Embers")->GetComponent<Text>()->text(),
                testing::StartsWith("火种："));
    EXPECT_EQ(log.errors().size(), 1);
    EXPECT_FALSE(Application::hasFailed());
}

TEST_F(LaunchTest, ATamperedUpdateIsRefusedAndTheLastGoodGameRuns) {
    PlayUntil(sample, sampleRuns);
    PublishPatch();
    const std::pair<std::string, std::function<void(HttpReply&)>> attacks[] = {
        {".manifest",
         [](auto& reply) { reply.body = Strings::Replace(reply.body, "Home.", "Hole."); }},
        {".bundle", [](auto& reply) { reply.body[reply.body.size() / 2] ^= 1; }},
        {".bundle", [](auto& reply) { reply.body += "more"; }},
    };
    for (const auto& [ending, change] : attacks) {
        server.ForgetCalls();
        TamperWith(ending, change);
        EXPECT_THAT(PlayUntil(sample, sampleRuns),
                    AllOf(HasSubstr("[Warning] The asset package"), Not(HasSubstr(patchRuns))));
        EXPECT_GT(Requests(ending), 0);
    }
    server.Tamper(nullptr);
    PlayUntil(sample, patchRuns);
}

/// Where a retry gets the rest, the update may well arrive: either game is whole.
void LaunchTest::UpdateOverBadNetworks(const std::string& ending) {
    PlayUntil(sample, sampleRuns);
    const auto installed = sample.dataFolder() + ".installed";
    fs::copy(sample.dataFolder(), installed, fs::copy_options::recursive);
    PublishPatch();
    constexpr auto portal = "<html><body>Sign in to use the Wi-Fi</body></html>";
    int replies = 0;
    const std::pair<std::string, Tamperer> networks[] = {
        {"503", [](auto&, auto& reply) { reply = {.status = 503, .body = "Try again later"}; }},
        {"reset half-way", [](auto&, auto& reply) { reply.cutAfter = reply.body.size() / 2; }},
        {"short bodies",
         [](auto&, auto& reply) {
             reply.claimedLength = reply.body.size();
             reply.cutAfter = reply.body.size() * 3 / 4;
         }},
        {"a portal page",
         [=](auto&, auto& reply) {
             reply = {.body = portal, .headers = {{"Content-Type", "text/html"}}};
         }},
        {"a redirect loop",
         [](const auto& call, auto& reply) {
             reply = {.status = 302, .headers = {{"Location", call.target}}};
         }},
        {"flapping",
         [&](auto&, auto& reply) {
             if (++replies % 2 == 0) reply.cutAfter = 0;
         }},
    };
    for (const auto& [network, tamperer] : networks) {
        SCOPED_TRACE(network);
        fs::remove_all(sample.dataFolder());
        fs::copy(installed, sample.dataFolder(), fs::copy_options::recursive);
        server.Tamper([&](const auto& call, auto& reply) {
            if (call.path.ends_with(ending)) tamperer(call, reply);
        });
        auto player = sample.Play();
        EXPECT_GE(player.WaitForOneOf({sampleRuns, patchRuns}), 0) << player.output();
        EXPECT_EQ(player.Stop(), 0) << player.output();
        server.Tamper(nullptr);
        EXPECT_THAT(PlayUntil(sample, patchRuns), Not(HasSubstr("[Error]")));
    }
}

TEST_F(LaunchTest, AnUpdateOverABadNetworkEntersAWholeGameAndTheNextGoodStartUpdates) {
    UpdateOverBadNetworks("");
}

TEST_F(LaunchTest, AnUpdateWhoseNewFilesMisbehaveEntersAWholeGameAndTheNextGoodStartUpdates) {
    UpdateOverBadNetworks(".bundle");
}

TEST_F(LaunchTest, AnUpdateThatStallsMidBodyTimesOutAndResumesWhereItStopped) {
    PlayUntil(sample, sampleRuns);
    PublishPatch();
    TamperWith(".bundle", [](auto& reply) { reply.stallAfter = reply.body.size() / 2; });
    EXPECT_THAT(PlayUntil(sample, patchRuns), Not(HasSubstr("[Error]")));
    EXPECT_GT(Requests(".bundle"), 1);
}

TEST_F(LaunchTest, APlayerKilledDuringAnUpdateKeepsItsGameAndLaterFinishesTheUpdate) {
    PlayUntil(sample, sampleRuns);
    PublishPatch();
    TamperWith(".bundle", [](auto& reply) { reply.stallAfter = reply.body.size() / 2; });
    auto player = sample.Play();
    ASSERT_TRUE(player.WaitFor("下载进度：0.")) << player.output();
    player.Stop(SIGKILL);
    server.Resume();

    TamperWith(".version", [](auto& reply) { reply.status = 503; });
    PlayUntil(sample, sampleRuns);

    server.Tamper(nullptr);
    PlayUntil(sample, patchRuns);
}

TEST_F(LaunchTest, AModuleWithoutItsEntryIsAFailure) {
    sample.Publish(server.port(), {"--module", InBuild("lib/entryless_game.so")});
    PlayUntil(sample, "Game.GameEntry", 1);
}

TEST_F(LaunchTest, WithoutItsConfigurationARunOfSomeFramesFails) {
    fs::remove(sample.appFolder() + "/BuiltIn/Configs/appConfig.json");
    auto player = sample.Play({"--frames", "10"});
    EXPECT_EQ(player.Wait(), 1);
    EXPECT_THAT(player.output(), HasSubstr("appConfig.json cannot be read"));
}

TEST(LaunchElsewhereTest, TheGameArrivesFromNginx) {
    StagedSample sample;
    const Nginx nginx(sample.serverFolder());
    sample.Publish(nginx.port());
    EXPECT_THAT(PlayUntil(sample, sampleRuns), Not(HasSubstr("[Error]")));
}

TEST(LaunchElsewhereTest, OnAndroidBuiltInFilesAreReadByWebRequest) {
    StagedSample sample;
    HttpServer server;
    server.ServeFolder(sample.serverFolder());
    sample.Publish(server.port(), {"--platform", "Android"});

    const LogCapture log;
    const Player player({.appFolder = sample.appFolder(),
                         .dataFolder = sample.dataFolder(),
                         .isHeadless = true,
                         .network = Reachability::Lan});
    auto& host = Application::host();
    host.platform = Platform::Android;
    // As there, an address that no plain file operation can open.
    host.builtInFolder = Url::OfFile(host.builtInFolder);

    ASSERT_TRUE(StepUntil(
        [&] { return std::ranges::count(log.lines(), sampleRuns) || Application::hasFailed(); }));
    EXPECT_THAT(log.errors(), testing::IsEmpty());
    EXPECT_THAT(log.warnings(), testing::IsEmpty());
}

TEST(LaunchElsewhereTest, TheRunScriptNeedsNoDisplayAndLeavesNoProcess) {
    const TempFolder folder;
    ChildProcess run({"env", "DISPLAY=", "WAYLAND_DISPLAY=", "ORVANE_BUILD=" + InBuild(""),
                      "ORVANE_STAGE=" + folder.path(), InSource("scripts/run"), "--log"});
    EXPECT_EQ(run.Wait(), 0);
    EXPECT_THAT(run.output(), AllOf(HasSubstr("forceUpdate=0"), HasSubstr(sampleRuns),
                                    HasSubstr(folder / "screenshot.png")));
    EXPECT_THAT(folder.Read("screenshot.png"), testing::StartsWith("\x89PNG"));

    const auto commandLines = "cat /proc/[0-9]*/cmdline 2>/dev/null";
    ChildProcess list({"sh", "-c", commandLines});
    list.Wait();
    EXPECT_FALSE(Strings::Contains(list.output(), folder.path()));
}

}  // namespace
}  // namespace Orvane::Testing
