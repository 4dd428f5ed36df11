// Runs under ThreadSanitizer.
#include <gmock/gmock.h>

#include "orvane/base/crypto/encoding.h"
#include "orvane/base/io/files.h"
#include "orvane/base/text/strings.h"
#include "orvane/content/assets/assets_downloader.h"
#include "orvane/content/assets/assets_manager.h"
#include "orvane/content/config/app_config.h"
#include "orvane/content/config/kit_configs.h"
#include "orvane/content/package/bundle_stream.h"
#include "orvane/content/version/version_manager.h"
#include "orvane/content/web/web_request_util.h"
#include "orvane/core/logging/log_util.h"
#include "orvane/core/security/file_protection_util.h"
#include "orvane/engine/host/application.h"
#include "orvane/engine/host/settings.h"

#include "support/frames.h"
#include "support/http_server.h"
#include "support/log_capture.h"
#include "support/test_content.h"

namespace Orvane::AssetsKit {
namespace {

using namespace Testing;
using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::StartsWith;

// Connects an app to a local server that hands out the folder the content build writes to. A test
// publishes a version, runs the start-up as a player's app would, and then looks at what can be
// read and which files were requested. The map in Steady is the same in each version, so its
// bundle should not be fetched again when only the motto changes.
struct Updating : testing::Test {
    Updating() {
        content.appConfig["playMode"] = AppPlayMode::Online;
        content.appConfig["resServerDebug"] = server.url();
        content.source().Write("AssetPackages/Steady/map.txt", "the map");
        server.ServeFolder(content.build.serverFolder);
    }

    /// Puts a new version on the server; the app stays as it was first built.
    Manifest Publish(const std::string& motto) {
        const auto manifest = content.Add("motto.txt", motto).Build();
        // Redirected after the build, not before: the first Publish still fills the app's own
        // folder, and the built-in files of later versions go elsewhere.
        content.build.builtInFolder = laterApps.path();
        // Request counts in the tests therefore start from zero with each published version.
        server.ForgetCalls();
        return manifest;
    }

    static std::string Read(std::string_view key) {
        const auto asset = AssetsManager::Instance().LoadAssetSync<TextAsset>(key);
        // A missing asset reads as a fixed word, so a failed load shows up as a failed comparison
        // and not as a null access.
        return asset ? asset->bytes() : "nothing";
    }

    static std::string StartAndReadMotto() {
        TestContent::RunStartUp();
        return Read("motto.txt");
    }

    auto BundleCalls() const {
        auto calls = server.calls();
        // Leaves out the requests for version and manifest files, which a start-up makes even when
        // no content has changed.
        std::erase_if(calls, [](const HttpCall& call) { return !call.path.ends_with(".bundle"); });
        return calls;
    }

    void TamperWith(std::string ending, std::function<void(HttpReply&)> change) {
        // Captures by copy because the server calls this long after TamperWith has returned.
        // Replies to other paths pass unchanged.
        server.Tamper([=](const HttpCall& call, HttpReply& reply) {
            if (call.path.ends_with(ending)) change(reply);
        });
    }

    // Declared first and thus destroyed last, so the server is still there while the content goes
    // away.
    HttpServer server;
    TestContent content;
    TempFolder laterApps;
};

struct ProgressBar : Tracked, Core::IDownloadingFlow {
    void UpdateProgress(float value) override { progress = value; }
    float progress = 0;
};

TEST_F(Updating, FetchesOnlyWhatChangedAndRemovesWhatItReplaced) {
    ProgressBar bar;
    // The bar is handed over before start-up, since the download that reports to it runs during
    // start-up.
    AssetsManager::Instance().Ready({&bar});
    Publish("first");
    EXPECT_EQ(StartAndReadMotto(), "first");
    EXPECT_EQ(BundleCalls().size(), 2);
    EXPECT_EQ(bar.progress, 1);

    // The same content published again is a new version without new bundles, so nothing but its
    // description may be fetched.
    Publish("first");
    TestContent::RunStartUp();
    EXPECT_EQ(BundleCalls().size(), 0);

    Publish("second");
    EXPECT_EQ(StartAndReadMotto(), "second");
    EXPECT_EQ(BundleCalls().size(), 1);
    // The second motto came with one new bundle. Two files in the folder, not three, show that the
    // bundle it replaced was deleted.
    const std::filesystem::recursive_directory_iterator files(Application::host().persistentFolder);
    EXPECT_EQ(std::ranges::count(files, ".bundle",
                                 [](const auto& file) { return file.path().extension(); }),
              2);

    // With the server gone, the start must get by with what earlier starts stored.
    server.Stop();
    EXPECT_EQ(StartAndReadMotto(), "second");
}

TEST_F(Updating, RefusesWhatWasNotSignedForItAndKeepsTheLastGoodContent) {
    Publish("good");
    ASSERT_EQ(StartAndReadMotto(), "good");
    const auto next = Publish("next");
    const auto manifestFile = PackageFiles::ManifestFile("Main", next.version);
    // Makes a reply whose manifest is altered first and signed afterwards. With the build's own
    // key the signature holds, so the refusal has to come from a check of the contents; with
    // another key the signature itself is at fault. The file is signed once, here, and the reply
    // just hands it out.
    const auto signedAs = [&](std::function<void(Manifest&)> change, std::string key = {}) {
        auto manifest = next;
        change(manifest);
        return [file = manifest.Sign(key.empty() ? content.build.signingKey : key)](
                   HttpReply& reply) { reply.body = file; };
    };

    // The first two manifests fail by their signature. The next three are signed correctly but
    // name another package, another version, or a hash that would lead out of the folder as a
    // path. The bundles have a changed byte, extra bytes or a failing status.
    const std::pair<std::string, std::function<void(HttpReply&)>> attacks[] = {
        {manifestFile, [](HttpReply& reply) { reply.body[reply.body.size() / 2] ^= 1; }},
        {manifestFile, signedAs([](Manifest&) {}, Hex::Encode(std::string(32, 'x')))},
        {manifestFile, signedAs([](Manifest& manifest) { manifest.packageName = "Other"; })},
        {manifestFile, signedAs([](Manifest& manifest) { manifest.version = "older"; })},
        {manifestFile,
         signedAs([](Manifest& manifest) { manifest.bundles[0].hash = "../../escaped"; })},
        {PackageFiles::VersionFile("Main"), [](HttpReply& reply) { reply.body = "../../escaped"; }},
        {".bundle", [](HttpReply& reply) { reply.body.back() ^= 1; }},
        {".bundle", [](HttpReply& reply) { reply.body += "more"; }},
        {".bundle", [](HttpReply& reply) { reply.status = 500; }},
    };
    for (int i = 0; const auto& [ending, change] : attacks) {
        TamperWith(ending, change);
        // Each round starts on what the round before left behind, so a refused update must not
        // damage the stored content.
        EXPECT_EQ(StartAndReadMotto(), "good") << "attack " << i++;
    }
    server.Tamper(nullptr);
    // Once the replies are genuine again the update goes through, so the earlier refusals have not
    // blocked this version.
    EXPECT_EQ(StartAndReadMotto(), "next");
}

TEST_F(Updating, NeverTakesBackOlderContentNorThatOfAnotherRelease) {
    const auto good = Publish("good");
    const auto next = Publish("next");
    ASSERT_EQ(StartAndReadMotto(), "next");
    // What the server could replay: the older version as it was signed, and a version made for
    // another release of the app, which its server folder holds.
    const auto serve = [&](Manifest manifest) {
        const auto file = manifest.Sign(content.build.signingKey);
        server.Tamper([=](const HttpCall& call, HttpReply& reply) {
            if (call.path.ends_with(".version")) reply.body = manifest.version + "\n";
            // Replaces the whole reply, status included, because the server may have no manifest
            // under that name. The version reply gets a line break at its end, which the reader
            // has to tolerate.
            if (call.path.ends_with(".manifest")) reply = {.body = file};
        });
        server.ForgetCalls();
    };
    auto older = good;
    // One less than the installed version's value, so age is the reason to refuse this correctly
    // signed manifest.
    older.published = next.published - 1;
    auto otherRelease = good;
    otherRelease.version = "elsewhere";
    otherRelease.appVersion = "v0.9.0";
    // Newer than the installed content, so that age cannot be the reason for the refusal and the
    // foreign app version has to be.
    otherRelease.published = next.published + 1;

    for (const auto& attack : {older, otherRelease}) {
        serve(attack);
        EXPECT_EQ(StartAndReadMotto(), "next") << attack.version;
        // The refusal must come from the manifest alone, before any bundle is requested.
        EXPECT_EQ(BundleCalls().size(), 0) << attack.version;
    }
    server.Tamper(nullptr);
    Publish("last");
    EXPECT_EQ(StartAndReadMotto(), "last");
}

TEST_F(Updating, ResumesAFileThatWasCutShort) {
    content.appConfig["playMode"] = AppPlayMode::WebGL;
    const std::string motto(100'000, 'm');
    Publish(motto);
    // Each reply ends after 40,000 bytes. The first request brings bytes 0 to 39,999, the second
    // goes on from 40,000 and the third from 80,000, where the rest fits into one reply. Hence the
    // last range starts at 80,000.
    TamperWith(".bundle", [](HttpReply& reply) { reply.cutAfter = 40'000; });
    EXPECT_EQ(StartAndReadMotto(), motto);
    EXPECT_EQ(BundleCalls().back().header("Range"), "bytes=80000-");
}

TEST_F(Updating, ATagComesWhenTheGameAsksAndCanBeCancelled) {
    // The tag takes the Steady folder out of what start-up fetches, so the map is missing until
    // its tag is downloaded.
    content.source().Write("packing.json", R"([{"path": "Steady", "tags": ["maps"]}])");
    Publish("first");
    TestContent::RunStartUp();
    EXPECT_EQ(Read("map.txt"), "nothing");

    std::string calls;
    const auto download = [&] {
        const auto downloader = AssetsDownloader::GetAssetsDownloader("maps");
        downloader
            ->AddOnStartDownloadFileCallback(
                [&](int count, std::int64_t) { calls += Format("{0} ", count); })
            .AddOnDownloadErrorCallback([&] { calls += "error "; })
            .AddOnDownloadOverCallback([&] { calls += "over "; })
            .Download();
        return downloader;
    };
    TamperWith(".bundle", [](HttpReply& reply) { reply.stallAfter = 1; });
    auto downloader = download();
    // Makes sure that the download is really under way; otherwise Cancle might come before the
    // first request and test nothing.
    server.WaitForStalls();
    downloader->Cancle();
    ASSERT_TRUE(StepUntil([&] { return !downloader->isDownloading(); }));

    server.Tamper(nullptr);
    downloader = download();
    ASSERT_TRUE(StepUntil([&] { return !downloader->isDownloading(); }));
    // Each run announces one file. The cancelled run ends with the error callback and without the
    // over callback; the second run ends the other way round.
    EXPECT_EQ(calls, "1 error 1 over ");
    EXPECT_EQ(Read("map.txt"), "the map");
}

TEST_F(Updating, TheVersionCheckCountsWhatItCannotReadAsNotFetched) {
    auto& versions = Version::VersionManager::Instance();
    const auto check = [&] {
        const auto process = versions.Init(Core::AsyncProcess());
        EXPECT_TRUE(StepUntil([&] { return process.IsDone(); }));
        return versions.IsNeedGameVersionUpdate();
    };
    // Set before Publish, because the build puts this version on the server. The notice file
    // carries the same version in its name, which is how the check finds it.
    content.build.latestAppVersion = "v1.10.0";
    content.source().Write("UpdateNotice/v1.10.0.json", R"({"zh": "新版本"})");
    Publish("first");
    TestContent::RunStartUp();
    EXPECT_TRUE(check());
    EXPECT_EQ(versions.updateNotice, "新版本");

    const auto localFile = Config::VersionConfig::GetConfigSavePath();
    // No version, an empty one, one that is no version number, and JSON cut short.
    for (const auto* json : {"{}", R"({"version": ""})", R"({"version": "soon"})", "["}) {
        // Wrapped like a genuine file, so that reading gets as far as the JSON and fails there.
        // The same bytes serve as the local file and as the server's answer.
        const auto file = Core::FileProtectionUtil::Encrypt(Core::EncryptType::SHA256, json);
        Files::Replace(localFile, file);
        TamperWith("gameVersion.json", [=](HttpReply& reply) { reply.body = file; });
        EXPECT_FALSE(check()) << json;
        EXPECT_EQ(versions.localVersion, "v1.0.0");
        // The unreadable local file must have been rewritten, or it would spoil the next check as
        // well.
        EXPECT_NE(Files::Read(localFile), file);
    }
}

TEST_F(Updating, TheVersionCheckNamesTheAddressThatItCouldNotFetch) {
    const auto check = [] {
        // Lives inside the lambda so that each check returns its own warnings and none from
        // start-up or an earlier check.
        const LogCapture log;
        const auto process = Version::VersionManager::Instance().Init(Core::AsyncProcess());
        EXPECT_TRUE(StepUntil([&] { return process.IsDone(); }));
        return log.warnings();
    };
    content.build.latestAppVersion = "v1.1.0";
    Publish("first");
    TestContent::RunStartUp();
    const auto noticeAt = server.url() + "/CDN/PC/Version/UpdateNotice/v1.1.0.json";
    // No notice was written for v1.1.0, so the server answers 404. ElementsAre also demands that
    // this is the sole warning.
    EXPECT_THAT(check(), ElementsAre(AllOf(StartsWith(noticeAt + " cannot be fetched: "),
                                           HasSubstr("404"))));

    TamperWith("gameVersion.json", [](HttpReply& reply) { reply.status = 503; });
    const auto versionAt = server.url() + "/CDN/PC/Version/gameVersion.json";
    // Without the version there is no notice to ask for, so one warning is expected again, now for
    // the version file.
    EXPECT_THAT(check(), ElementsAre(StartsWith(versionAt + " cannot be fetched: ")));
}

TEST_F(Updating, TheServersUserAndPasswordStayOutOfTheLog) {
    auto address = server.url();
    // Skips the two slashes and puts user and password in front of the host, as in any address
    // that carries them.
    address.insert(address.find("//") + 2, "ann:HIDDEN@");
    content.appConfig["resServerDebug"] = address;
    content.build.latestAppVersion = "v1.10.0";
    content.source().Write("UpdateNotice/v1.10.0.json", R"({"zh": "新版本"})");
    Publish("first");
    // Opened before start-up, so that the lines written there are captured too.
    Core::LogUtil::Open();
    const LogCapture log;
    TestContent::RunStartUp();
    auto& versions = Version::VersionManager::Instance();
    const auto check = [&] {
        const auto process = versions.Init(Core::AsyncProcess());
        EXPECT_TRUE(StepUntil([&] { return process.IsDone(); }));
    };
    // Three checks follow, one that succeeds, one with an unreadable answer and one with a failing
    // status, because each may log the address in its own way.
    check();
    EXPECT_EQ(versions.updateNotice, "新版本");
    TamperWith("gameVersion.json", [](HttpReply& reply) { reply.body = "["; });
    check();
    TamperWith("gameVersion.json", [](HttpReply& reply) { reply.status = 503; });
    check();

    const auto logged = Strings::Join(log.lines(), "\n");
    EXPECT_THAT(logged, testing::Not(testing::HasSubstr("HIDDEN")));
    // The masked address has to appear, which proves that the address was logged at all and that
    // the check above is not passing on an empty log.
    EXPECT_THAT(logged, testing::HasSubstr("http://***@127.0.0.1:"));
    // The credentials still reach the server, as a header of the very first request.
    EXPECT_THAT(server.calls().at(0).header("Authorization"),
                testing::Optional(testing::StartsWith("Basic ")));
}

TEST(BundleStream, UnscramblesExactlyTheBytesOfAShortRead) {
    Settings::Current().bundleKey = 0x5A;
    const TempFolder folder;
    // Three bytes, each combined with the key by exclusive or: "ok" and a zero. The zero shows
    // that the content is not treated as a text that ends there.
    const auto path = folder.Write("a.bundle", std::string{'\x5A' ^ 'o', '\x5A' ^ 'k', '\x5A'});
    BundleStream stream(path);
    std::string buffer(8, '-');
    // Six bytes are asked for at offset 2 and three arrive. The last three dashes must stay, which
    // they would not if the key were applied to the requested length.
    EXPECT_EQ(stream.Read(buffer, 2, 6), 3);
    EXPECT_EQ(buffer, std::string("--ok\0---", 8));
    EXPECT_EQ(stream.Read(buffer, 0, 4), 0);
    EXPECT_EQ(buffer, std::string("--ok\0---", 8));
}

TEST(WebRequestUtil, GivesTheBodyOnlyOfASuccess) {
    HttpServer server;
    server.On("/echo", [](const HttpCall& call) {
        // Sends back the content type followed by the body, so one answer shows both.
        return HttpReply{.body = *call.header("Content-Type") + call.body};
    });
    // Keyed by success, since the two answers may come in either order. Two entries mean that one
    // request succeeded and the other failed.
    std::map<bool, std::string> answers;
    const auto note = [&](bool isSuccess, const std::string& body, const std::string& error) {
        answers[isSuccess] = body;
        EXPECT_EQ(error.empty(), isSuccess);
    };
    NetKit::WebRequestUtil::Instance().PostJson(server.url("/echo"), "{}", 60, note);
    NetKit::WebRequestUtil::Instance().Get(server.url("/missing"), 60, note);
    ASSERT_TRUE(StepUntil([&] { return answers.size() == 2; }));
    EXPECT_EQ(answers[true], "application/json{}");
    EXPECT_EQ(answers[false], "");
}

}  // namespace
}  // namespace Orvane::AssetsKit
