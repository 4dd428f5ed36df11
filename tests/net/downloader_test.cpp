// Runs under ThreadSanitizer.
#include <atomic>
#include <filesystem>
#include <thread>

#include <gmock/gmock.h>

#include "orvane/base/io/files.h"
#include "orvane/base/lifetime/on_scope_exit.h"
#include "orvane/base/text/strings.h"
#include "orvane/core/logging/log_util.h"
#include "orvane/engine/routines/workers.h"
#include "orvane/net/download/download_mgr.h"

#include "support/frames.h"
#include "support/http_server.h"
#include "support/log_capture.h"
#include "support/nginx.h"

namespace Orvane::Testing {
namespace {

using namespace NetKit;
using testing::ElementsAre;
using testing::HasSubstr;
namespace fs = std::filesystem;

/// Waits for another thread to write the file.
bool Holds(const std::string& path, const std::string& bytes) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::minutes(1);
    while (Files::ReadIfExists(path) != bytes) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        std::this_thread::yield();
    }
    return true;
}

/// Keeps every worker waiting, so that a finished file stays where it is, until released or gone.
class HeldWorkers {
public:
    HeldWorkers() {
        for (int i = 0; i < 8; ++i)
            Workers::Post([released = released_] { released->wait(false); });
    }
    ~HeldWorkers() { Release(); }
    HeldWorkers(const HeldWorkers&) = delete;
    HeldWorkers& operator=(const HeldWorkers&) = delete;

    void Release() const {
        released_->store(true);
        released_->notify_all();
    }

private:
    const std::shared_ptr<std::atomic<bool>> released_ = std::make_shared<std::atomic<bool>>(false);
};

class DownloaderTest : public testing::Test {
protected:
    DownloaderTest() { Core::LogUtil::Open(); }

    /// The test keeps no share in it.
    std::weak_ptr<Downloader> Start(const std::string& url,
                                    const IDownloader::Listener& onProgress = {}) {
        events.clear();
        const auto downloader = std::make_shared<Downloader>(DownloadInfo{"pack", url, target});
        downloader->AddStartListener([this](auto&) { events += "start "; })
            .AddDownloadingListener([this](auto& running) { progress = running.Progress(); })
            .AddDownloadingListener(onProgress)
            .AddCompleteListener([this](auto&) { events += "complete "; })
            .AddErrorListener([this](auto&, auto&) { events += "error "; })
            .AddStopListener([this](auto&) { events += "stop"; })
            .Start();
        return downloader;
    }

    std::string Download(const std::string& url, const IDownloader::Listener& onProgress = {}) {
        const auto downloader = Start(url, onProgress);
        EXPECT_TRUE(StepUntil([&] { return downloader.expired(); }));
        return events;
    }

    /// Until the download has seen its end, which the web thread hands over before this answer.
    bool AwaitHandOver() {
        bool isProbed = false;
        Web::Send({.url = server.url("/probe")}, [&](WebResponse) { isProbed = true; });
        if (!StepUntil([&] { return isProbed; })) return false;
        StepFrames(2);
        return true;
    }

    const std::string content = "0123456789";
    TempFolder folder;
    const std::string target = folder / "dlc/pack.bin";
    const std::string temp = target + ".temp";
    HttpServer server;
    const std::string url = server.url("/pack");
    LogCapture log;
    std::string events;
    float progress = 0;
};

TEST_F(DownloaderTest, AStoppedAttemptIsResumedByTheNext) {
    server.On("/pack", {.body = content, .stallAfter = 4});
    EXPECT_EQ(Download(url,
                       [](IDownloader& running) {
                           if (running.NowLength() == 4) running.Stop();
                       }),
              "start stop");
    EXPECT_EQ(folder.Read("dlc/pack.bin.temp"), "0123");
    EXPECT_FALSE(fs::exists(target));

    server.On("/pack", {.body = content, .stallAfter = 3});
    const auto second = Start(url).lock();
    ASSERT_TRUE(StepUntil([&] { return second->NowLength() == 7 && progress == 0.7f; }));
    EXPECT_THAT(second->downloadSpeed(), testing::MatchesRegex("[0-9]+\\.[0-9][0-9] kb/s"));
    server.WaitForStalls(2);
    server.Resume();
    ASSERT_TRUE(StepUntil([&] { return second->IsStop(); }));

    EXPECT_EQ(events, "start complete stop");
    EXPECT_TRUE(second->IsComplete());
    EXPECT_EQ(folder.Read("dlc/pack.bin"), content);
    EXPECT_EQ(server.calls().at(0).header("Range"), "bytes=0-");
    EXPECT_EQ(server.calls().at(1).header("Range"), "bytes=4-");
    EXPECT_THROW(second->Start(), InvalidOperationError);
}

TEST_F(DownloaderTest, CompletesWithExactlyTheServersFile) {
    const struct {
        const char* name;
        std::string left;
        HttpReply reply;
        std::size_t requests = 1;
    } cases[] = {
        {"range ignored", "0123", {.body = content, .ignoresRange = true}},
        {"already whole", content, {.body = content}},
        {"longer than the file", content + "stale", {.body = content}, 2},
        {"no length", "", {.body = content, .ignoresRange = true, .hidesLength = true}},
        {"empty", "stale", {.ignoresRange = true}},
        {"empty, by 416", "", {}},
    };
    for (const auto& [name, left, reply, requests] : cases) {
        SCOPED_TRACE(name);
        folder.Write("dlc/pack.bin", "old");
        if (!left.empty()) folder.Write("dlc/pack.bin.temp", left);
        server.On("/pack", reply);
        server.ForgetCalls();
        progress = 0;

        EXPECT_EQ(Download(url), "start complete stop");
        EXPECT_EQ(folder.Read("dlc/pack.bin"), reply.body);
        EXPECT_FALSE(fs::exists(temp));
        EXPECT_EQ(progress, 1);
        EXPECT_EQ(server.calls().size(), requests);
    }
}

TEST_F(DownloaderTest, AResumedAttemptTakesOnlyTheVersionThatItBegan) {
    const std::string later = "abcdefghij";
    const WebHeaders tagged = {{"ETag", R"("1")"}}, retagged = {{"ETag", R"("2")"}};
    const WebHeaders dated = {{"ETag", R"(W/"1")"},
                              {"Last-Modified", "Mon, 28 Dec 2026 10:00:00 GMT"}};
    const WebHeaders redated = {{"Last-Modified", "Tue, 29 Dec 2026 10:00:00 GMT"}};
    const struct {
        const char* name;
        WebHeaders first;
        HttpReply second;
        std::optional<std::string> ifRange;
        std::string result;
    } cases[] = {
        {"new ETag", tagged, {.body = later, .headers = retagged}, R"("1")", later},
        {"new date", dated, {.body = later, .headers = redated}, dated[1].second, later},
        {"same version", tagged, {.body = content, .headers = tagged}, R"("1")", content},
        {"no validator", {}, {.body = content, .headers = tagged}, std::nullopt, content},
    };
    for (const auto& [name, first, second, ifRange, result] : cases) {
        SCOPED_TRACE(name);
        server.On("/pack", {.body = content, .headers = first, .stallAfter = 4});
        EXPECT_EQ(Download(url,
                           [](IDownloader& running) {
                               if (running.NowLength() == 4) running.Stop();
                           }),
                  "start stop");
        server.On("/pack", second);
        server.ForgetCalls();

        EXPECT_EQ(Download(url), "start complete stop");
        EXPECT_EQ(folder.Read("dlc/pack.bin"), result);
        EXPECT_EQ(server.calls().at(0).header("If-Range"), ifRange);
        EXPECT_FALSE(fs::exists(temp + ".validator"));
    }

    // A server that grants the range all the same may still name the version of its part.
    server.On("/pack", {.body = content, .headers = tagged, .stallAfter = 4});
    Download(url, [](IDownloader& running) {
        if (running.NowLength() == 4) running.Stop();
    });
    server.On("/pack", {.body = later, .headers = retagged, .ignoresIfRange = true});
    EXPECT_EQ(Download(url), "start error stop");
    EXPECT_EQ(Download(url), "start complete stop");
    EXPECT_EQ(folder.Read("dlc/pack.bin"), later);
}

TEST_F(DownloaderTest, AValidatorThatCannotBeSentStartsTheFileAfresh) {
    // Cut, damaged, or left by another build: a validator that no request can carry.
    const struct {
        const char* name;
        std::function<void(const std::string&)> make;
    } cases[] = {
        {"line break", [](const std::string& path) { Files::Replace(path, "\"1\"\n"); }},
        {"byte 0", [](const std::string& path) { Files::Replace(path, std::string("\"1\0", 3)); }},
        {"folder", [](const std::string& path) { fs::create_directories(path); }},
    };
    for (const auto& [name, make] : cases) {
        SCOPED_TRACE(name);
        fs::remove_all(folder / "dlc");
        folder.Write("dlc/pack.bin.temp", "wxyz");
        make(temp + ".validator");
        server.On("/pack", {.body = content, .headers = {{"ETag", R"("1")"}}});
        server.ForgetCalls();
        EXPECT_EQ(Download(url), "start complete stop");
        EXPECT_EQ(folder.Read("dlc/pack.bin"), content);
        EXPECT_THAT(server.calls(), testing::SizeIs(1));
        if (!server.calls().empty()) EXPECT_EQ(server.calls()[0].header("If-Range"), std::nullopt);
    }
}

TEST_F(DownloaderTest, APartOfUnknownTotalCountsByItsLength) {
    folder.Write("dlc/pack.bin.temp", "0123");
    server.On("/pack", {.status = 206,
                        .body = "456789",
                        .headers = {{"Content-Range", "bytes 4-9/*"}},
                        .stallAfter = 3});
    const auto downloader = Start(url);
    EXPECT_TRUE(StepUntil([&] { return progress == 0.7f; }));
    server.WaitForStalls();
    server.Resume();
    EXPECT_TRUE(StepUntil([&] { return downloader.expired(); }));
    EXPECT_EQ(events, "start complete stop");
    EXPECT_EQ(folder.Read("dlc/pack.bin"), content);
}

TEST_F(DownloaderTest, AStopWhileTheFileIsMovedIsToldAsItEnded) {
    const struct {
        const char* name;
        bool isMoved;
        std::string told;
    } cases[] = {
        {"before the move", false, "start stop"},
        {"after the move", true, "start complete stop"},
    };
    for (const auto& [name, isMoved, told] : cases) {
        SCOPED_TRACE(name);
        folder.Write("dlc/pack.bin", "old");
        fs::remove(temp);
        const HeldWorkers workers;
        server.On("/pack", {.body = content, .stallAfter = 9});
        const auto first = Start(url).lock();
        ASSERT_TRUE(StepUntil([&] { return first->NowLength() == 9; }));
        server.On("/pack", {.body = content});
        server.WaitForStalls(isMoved ? 2 : 1);
        server.Resume();
        ASSERT_TRUE(Holds(temp, content));
        ASSERT_TRUE(AwaitHandOver());

        std::string firstTold;
        std::weak_ptr<Downloader> retry;
        first->AddStopListener([&](auto&) {
            firstTold = events;
            if (!first->IsComplete()) retry = Start(url);
        });
        if (isMoved) {
            workers.Release();
            ASSERT_TRUE(Holds(target, content));
        }
        first->Stop();
        workers.Release();
        EXPECT_TRUE(StepUntil([&] { return retry.expired(); }));

        EXPECT_EQ(firstTold, told);
        EXPECT_EQ(first->IsComplete(), isMoved);
        if (!isMoved) EXPECT_EQ(events, "start complete stop");
        EXPECT_EQ(folder.Read("dlc/pack.bin"), content);
        EXPECT_FALSE(fs::exists(temp));
    }
}

TEST_F(DownloaderTest, ASecondDownloadOfATargetIsRefusedUntilTheFirstStops) {
    std::string large(300'002, '\0');
    for (std::size_t i = 0; i < large.size(); ++i) large[i] = static_cast<char>(i % 251);
    server.On("/pack", {.body = large});
    const auto first = Start(url);
    // Another spelling of the same file.
    const auto second =
        std::make_shared<Downloader>(DownloadInfo{"pack", url, folder / "dlc/../dlc/pack.bin"});
    std::string secondTold;
    second
        ->AddErrorListener([&](auto&, const DownloaderError& error) { secondTold += error.error; })
        .AddStopListener([&](auto&) { secondTold += " stop"; })
        .Start();
    EXPECT_THAT(secondTold, testing::EndsWith("is being downloaded already: one download writes a "
                                              "file at a time stop"));

    ASSERT_TRUE(StepUntil([&] { return first.expired(); }));
    EXPECT_EQ(events, "start complete stop");
    EXPECT_TRUE(folder.Read("dlc/pack.bin") == large);
    EXPECT_EQ(server.calls().size(), 1);
    EXPECT_EQ(Download(url), "start complete stop");
}

TEST_F(DownloaderTest, NoDownloadTargetsAFileThatAnotherWritesBesideItsTarget) {
    server.On("/pack", {.body = content});
    for (const auto* other : {"dlc/pack.bin.temp", "dlc/pack.bin.temp.validator"}) {
        SCOPED_TRACE(other);
        const auto first = Start(url);
        std::string secondTold;
        Downloader second(DownloadInfo{"other", url, folder / other});
        second
            .AddErrorListener(
                [&](auto&, const DownloaderError& error) { secondTold = error.error; })
            .Start();
        EXPECT_THAT(secondTold, HasSubstr("is a file of the download of"));
        ASSERT_TRUE(StepUntil([&] { return first.expired(); }));
        EXPECT_EQ(events, "start complete stop");
        EXPECT_EQ(folder.Read("dlc/pack.bin"), content);
    }
}

TEST_F(DownloaderTest, ADownloadWhoseRoutineIsKilledFromOutsideStillStops) {
    server.On("/pack", {.body = content, .stallAfter = 4});
    const auto first = Start(url);
    ASSERT_TRUE(Holds(temp, "0123"));
    // As a game may do when it leaves a scene, while a downloader that it keeps runs.
    const auto kept = first.lock();
    Core::CoroutineMgr::KillAllCoroutines();
    StepFrames(2);
    EXPECT_EQ(events, "start stop");
    EXPECT_TRUE(kept->IsStop());

    server.On("/pack", {.body = content});
    EXPECT_EQ(Download(url), "start complete stop");
    EXPECT_EQ(folder.Read("dlc/pack.bin"), content);
}

TEST_F(DownloaderTest, ADownloaderThatGoesBeforeItsFileIsInPlaceMovesNothingLater) {
    folder.Write("dlc/pack.bin", "old");
    server.On("/pack", {.body = content});
    const HeldWorkers workers;
    {
        Downloader first(DownloadInfo{"pack", url, target});
        first.Start();
        ASSERT_TRUE(Holds(temp, content));
        ASSERT_TRUE(AwaitHandOver());
    }
    workers.Release();
    Workers::Join();
    EXPECT_EQ(folder.Read("dlc/pack.bin"), "old");
    EXPECT_EQ(folder.Read("dlc/pack.bin.temp"), content);
}

TEST_F(DownloaderTest, AFailedAttemptKeepsTheTargetAndOnlyGoodBytes) {
    const auto part = [](std::string range) {
        return HttpReply{
            .status = 206, .body = "45", .headers = {{"Content-Range", std::move(range)}}};
    };
    const struct {
        const char* name;
        HttpReply reply;
        std::string kept;
    } cases[] = {
        {"error page", {.status = 404, .body = "Not found"}, "0123"},
        {"cut short", {.body = content, .cutAfter = 2}, "012345"},
        {"cut short, no length", {.body = content, .hidesLength = true, .cutAfter = 2}, "012345"},
        {"not the whole rest", part("bytes 4-5/10"), "012345"},
        {"another part", part("bytes 8-9/10"), ""},
        {"always 416", {.status = 416}, ""},
    };
    folder.Write("dlc/pack.bin", "old");
    for (const auto& [name, reply, kept] : cases) {
        SCOPED_TRACE(name);
        folder.Write("dlc/pack.bin.temp", "0123");
        server.On("/pack", reply);
        const LogCapture attempt;

        EXPECT_EQ(Download(url), "start error stop");
        EXPECT_EQ(folder.Read("dlc/pack.bin"), "old");
        EXPECT_EQ(folder.Read("dlc/pack.bin.temp"), kept);
        EXPECT_THAT(attempt.errors(), ElementsAre(HasSubstr("Downloader--->>>pack 下载错误：")));
    }
}

TEST_F(DownloaderTest, AFailedWriteOrMoveIsAnError) {
    server.On("/pack", {.body = content});
    folder.Write("dlc/pack.bin", "old");
    fs::create_symlink("/dev/full", temp);
    EXPECT_EQ(Download(url), "start error stop");
    EXPECT_EQ(folder.Read("dlc/pack.bin"), "old");

    fs::remove(temp);
    fs::remove(target);
    folder.Write("dlc/pack.bin/in the way", "old");
    EXPECT_EQ(Download(url), "start error stop");
    EXPECT_EQ(folder.Read("dlc/pack.bin/in the way"), "old");
    EXPECT_THAT(log.errors(),
                ElementsAre(HasSubstr("No space left"), HasSubstr("move file exception: "),
                            HasSubstr("下载错误")));
}

TEST_F(DownloaderTest, AnAddresssCredentialsStayOutOfTheLog) {
    server.On("/pack", {.body = content});
    auto withUser = url;
    withUser.insert(withUser.find("//") + 2, "ann:HIDDEN@");
    EXPECT_EQ(Download(withUser), "start complete stop");
    EXPECT_EQ(Download("ftp://ann:HIDDEN@127.0.0.1/pack"), "start error stop");
    // As a content server signs its addresses.
    EXPECT_EQ(Download(url + "?v=2&auth_key=HIDDEN&X-Amz-Security-Token=HIDDEN"),
              "start complete stop");
    const auto logged = Strings::Join(log.lines(), "\n");
    EXPECT_THAT(logged, testing::Not(HasSubstr("HIDDEN")));
    EXPECT_THAT(logged, HasSubstr("下载：http://***@127.0.0.1:"));
    EXPECT_THAT(logged, HasSubstr("/pack?v=2&auth_key=***&X-Amz-Security-Token=***"));
}

TEST_F(DownloaderTest, ResumesBeyondFourGibibytesFromNginx) {
    // Both files are sparse: only the last bytes take room and cross the wire.
    constexpr std::int64_t size = (std::int64_t{5} << 30) + 100'000;
    fs::resize_file(folder.Write("served/pack", ""), size);
    fs::resize_file(folder.Write("dlc/pack.bin.temp", ""), size - 200'000);
    const Nginx nginx(folder / "served");

    std::int64_t length = 0;
    EXPECT_EQ(
        Download(nginx.url("/pack"), [&](IDownloader& running) { length = running.NowLength(); }),
        "start complete stop");
    EXPECT_EQ(length, size);
    EXPECT_EQ(fs::file_size(target), size);
}

TEST_F(DownloaderTest, ResumesFromNginxOnlyTheFileThatItBegan) {
    const std::string first(8192, 'a'), changed(8192, 'b');
    const auto served = folder.Write("served/pack", first);
    fs::last_write_time(served, fs::file_time_type::clock::now() - std::chrono::hours(1));
    const auto begin = [&] {
        // Past its first 4 KiB, nginx holds the rest back.
        const Nginx slow(folder / "served", Nginx::Scheme::Http,
                         "limit_rate_after 4k; limit_rate 1;");
        EXPECT_EQ(Download(slow.url("/pack"),
                           [](IDownloader& running) {
                               if (running.NowLength() >= 4096) running.Stop();
                           }),
                  "start stop");
    };
    const Nginx nginx(folder / "served");

    begin();
    EXPECT_EQ(Download(nginx.url("/pack")), "start complete stop");
    EXPECT_EQ(folder.Read("dlc/pack.bin"), first);

    begin();
    folder.Write("served/pack", changed);
    EXPECT_EQ(Download(nginx.url("/pack")), "start complete stop");
    EXPECT_EQ(folder.Read("dlc/pack.bin"), changed);
}

TEST_F(DownloaderTest, TheRegistryKeepsTheFirstDownloaderOfAName) {
    auto first = std::make_shared<Downloader>(DownloadInfo{"pack", url, target});
    DownloadMgr::AddResRecord("pack", first);
    DownloadMgr::AddResRecord("pack", nullptr);
    EXPECT_TRUE(DownloadMgr::IsRecorded("pack"));
    EXPECT_EQ(first.use_count(), 2);
    DownloadMgr::RemoveResRecord("pack");
    EXPECT_FALSE(DownloadMgr::IsRecorded("pack"));
}

class ResDownloader : public IResDownloader {
public:
    MOCK_METHOD(float, Progress, (), (const, override));
    MOCK_METHOD(std::int64_t, TotalLength, (), (const, override));
    MOCK_METHOD(std::int64_t, NowLength, (), (const, override));
    MOCK_METHOD(bool, IsStop, (), (const, override));
    MOCK_METHOD(bool, IsComplete, (), (const, override));
    MOCK_METHOD(void, StartUp, (), (override));
    MOCK_METHOD(void, StartDownload, (), (override));
    MOCK_METHOD(const Event<>&, OnDownloadStart, (), (const, override));
    MOCK_METHOD(const Event<IResDownloader&>&, OnDownloading, (), (const, override));
    MOCK_METHOD(const Event<>&, OnDownloadComplete, (), (const, override));
    MOCK_METHOD(const Event<DownloaderError>&, OnDownloadError, (), (const, override));
    MOCK_METHOD(const Event<>&, OnDownloadStop, (), (const, override));
    MOCK_METHOD(IResDownloader&, AddStartListener, (const Action<>&), (override));
    MOCK_METHOD(IResDownloader&, AddDownloadingListener, (const Action<IResDownloader&>&),
                (override));
    MOCK_METHOD(IResDownloader&, AddCompleteListener, (const Action<>&), (override));
    MOCK_METHOD(IResDownloader&, AddStopListener, (const Action<>&), (override));
    MOCK_METHOD(IResDownloader&, AddErrorListener, (const Action<DownloaderError>&), (override));
};

TEST(DownloadMgr, RunsDownloadsSideBySideAndHoldsEachToItsEnd) {
    const auto completing = std::make_shared<testing::NiceMock<ResDownloader>>();
    const auto stopping = std::make_shared<testing::NiceMock<ResDownloader>>();
    for (const auto& download : {completing, stopping}) {
        EXPECT_CALL(*download, StartDownload);
        DownloadMgr::Add2DownloadList(download);
    }
    ON_CALL(*completing, IsComplete).WillByDefault(testing::Return(true));
    StepFrames(2);
    EXPECT_EQ(completing.use_count(), 1);
    EXPECT_EQ(stopping.use_count(), 2);
    ON_CALL(*stopping, IsStop).WillByDefault(testing::Return(true));
    StepFrames(2);
    EXPECT_EQ(stopping.use_count(), 1);
}

}  // namespace
}  // namespace Orvane::Testing
