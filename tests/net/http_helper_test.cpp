/*
 * Checks blocking, task and callback requests against a test server, along with the reachability
 * polling that some of them consult. The fixture initialises the net manager anew and sets up a
 * stock answer, and tests then swap that answer or the reachability state to bring about refusals,
 * broken transfers and packed bodies. Results that arrive later are collected by Await and
 * CalledBack, which step frames until they are there.
 */
#include "orvane/net/http/http_helper.h"

#include <thread>

#include "orvane/base/compression/gzip.h"
#include "orvane/core/events/event_center.h"
#include "orvane/core/logging/log_util.h"
#include "orvane/net/reachability/net_manager.h"

#include "support/expect_error.h"
#include "support/frames.h"
#include "support/http_server.h"
#include "support/log_capture.h"

namespace Orvane::Testing {
namespace {

using namespace HttpHelper;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::StartsWith;

void SetReachability(Reachability state) {
    Application::host().reachability = [state] { return state; };
}

TEST(NetManager, PollsInGameTimeAndTellsOfEveryChange) {
    const auto net = Net::NetManager::Instance();
    std::vector<Reachability> heard;
    net->AddOnNetStateChangedListener([&](Reachability state) { heard.push_back(state); });
    SetReachability(Reachability::Carrier);
    // Three frames of 0.25 make 0.75 seconds, too few for a poll. The next five bring the total to
    // 2, and by then one has run.
    StepFrames(3, 0.25f);
    EXPECT_FALSE(net->isNet());
    StepFrames(5, 0.25f);
    EXPECT_TRUE(net->isNet());

    SetReachability(Reachability::Lan);
    // With game time stopped, eight more frames add nothing to the poll's clock, so Lan stays
    // unheard. Only the interval of 0 below makes a poll due again.
    Clock::SetTimeScale(0);
    StepFrames(8, 0.25f);
    EXPECT_THAT(heard, ElementsAre(Reachability::Carrier));
    net->SetCheckNetStateInterval(0);
    StepFrames();
    EXPECT_THAT(heard, ElementsAre(Reachability::Carrier, Reachability::Lan));
}

struct Score {
    int points = 0;
    ORVANE_DESCRIBE(Score, (), (points));
};

class HttpHelperTest : public testing::Test {
protected:
    HttpHelperTest() {
        Core::LogUtil::Open();
        Net::NetManager::Instance()->Init(Core::AsyncProcess());
        // The 404 is deliberate: any complete answer counts as success, whatever its status.
        server.On("/", {.status = 404, .body = answer});
    }

    template <class T>
    static T Await(Task<T> task) {
        EXPECT_TRUE(StepUntil([&] { return task.IsDone(); }));
        return task.Get();
    }
    // Empties `heard` as it returns it, so the next wait cannot be satisfied by an earlier call's
    // text.
    std::string CalledBack() {
        EXPECT_TRUE(StepUntil([&] { return !heard.empty(); }));
        return std::exchange(heard, {});
    }

    const std::string answer = R"({"points":7})";
    const std::array<std::byte, 2> bytes{std::byte{0}, std::byte{0xFF}};
    HttpServer server;
    // Initialised from `server`, which must therefore be declared above it.
    const std::string url = server.url("/");
    LogCapture log;
    std::string heard;
    Callback callback = [this](bool isSuccess, const std::string& text) {
        heard += Format("{0} {1}", isSuccess, text);
    };
};

TEST_F(HttpHelperTest, EveryFormGivesTheBodyOfAnyAnswer) {
    EXPECT_EQ(Get(url, {.headers = {{"X-App", "demo"}}}), answer);
    EXPECT_EQ(Post(url, "é"), answer);
    EXPECT_EQ(Await(PostAsync(url, bytes, {.contentType = std::nullopt})), answer);
    EXPECT_EQ(Get<Score>(url).points, 7);
    EXPECT_EQ(Post<Score>(url, "").points, 7);
    EXPECT_EQ(Await(GetAsync<Score>(url)).points, 7);
    EXPECT_EQ(Await(PostAsync<Score>(url, "")).points, 7);
    GetAsync(url, callback);
    EXPECT_EQ(CalledBack(), "True " + answer);
    PostAsync(url, "", callback);
    EXPECT_EQ(CalledBack(), "True " + answer);
    PostAsync(url, bytes, callback);
    EXPECT_EQ(CalledBack(), "True " + answer);

    // Calls are in request order: 0 is the Get, 1 the text Post, 2 the byte Post whose content
    // type was switched off.
    const auto calls = server.calls();
    EXPECT_EQ(calls[0].header("ContentType"), "application/json");
    EXPECT_EQ(calls[0].header("X-App"), "demo");
    EXPECT_EQ(calls[1].header("ContentType"), std::nullopt);
    EXPECT_EQ(calls[1].header("Content-Type"), "application/json");
    EXPECT_EQ(calls[1].body, "é");
    EXPECT_EQ(calls[2].header("Content-Type"), std::nullopt);
    // The explicit length is needed because the first byte is NUL, which would otherwise end the
    // string at once.
    EXPECT_EQ(calls[2].body, std::string("\0\xFF", 2));
}

TEST_F(HttpHelperTest, OnlySomeFormsRefuseWhenOffline) {
    SetReachability(Reachability::None);
    // No frame is stepped before the requests, so the new state has to come from this call and not
    // from a poll.
    Net::NetManager::Instance()->Init(Core::AsyncProcess());
    int refusals = 0;
    EventKit::EventCenter::AddListener("EventType_Common", "EventID_NetException",
                                       [&] { ++refusals; });

    EXPECT_EQ(Get(url), "");
    EXPECT_EQ(Get<Score>(url).points, 0);
    EXPECT_EQ(Post<Score>(url, "").points, 0);
    EXPECT_EQ(GetAsync(url).Get(), "");
    PostAsync(url, "", callback);
    std::jthread([&] { Get(url); }).join();
    // The five refusals on this thread are heard at once. The one from the other thread is heard
    // only when a frame is stepped.
    EXPECT_EQ(refusals, 5);
    StepFrames();
    EXPECT_EQ(refusals, 6);

    Post(url, "");
    Await(PostAsync(url, ""));
    Await(PostAsync(url, bytes));
    GetAsync(url, callback);
    // Callbacks append to `heard`, so an exact match also shows that the refused PostAsync above
    // never called back.
    EXPECT_EQ(CalledBack(), "True " + answer);
    PostAsync(url, bytes, callback);
    CalledBack();
    // Just the five requests since the last frame step got through.
    EXPECT_EQ(server.calls().size(), 5);
    EXPECT_EQ(refusals, 6);
}

TEST_F(HttpHelperTest, EachFormFailsInItsOwnWay) {
    EXPECT_ERROR(Get(url, {.timeOut = 0}), ArgumentError, "time-out");
    EXPECT_ERROR(Post(url, "", {.headers = {{"A", "b\r\nC: d"}}}), ArgumentError, "line break");
    GetAsync(url, callback, {.contentType = "a\nb"});
    EXPECT_THAT(CalledBack(), StartsWith("False The header"));
    EXPECT_TRUE(server.calls().empty());

    server.On("/", {.body = answer, .cutAfter = 3});
    EXPECT_THROW(Get(url), WebError);
    EXPECT_EQ(Await(GetAsync(url)), "");
    // The typed form ends in a decoding error where the byte form below passes on the transfer
    // error itself.
    EXPECT_THROW(Await(PostAsync<Score>(url, "")), FormatError);
    EXPECT_THROW(Await(PostAsync(url, bytes)), WebError);
    PostAsync(url, "", callback);
    EXPECT_THAT(CalledBack(), StartsWith("False transfer closed"));
    EXPECT_THAT(log.warnings(),
                ElementsAre(HasSubstr("HttpHelper--->>>GetAsync Exception :transfer"),
                            HasSubstr("HttpHelper--->>>PostAsync Exception :transfer")));
}

TEST_F(HttpHelperTest, UnpacksGzip) {
    server.On("/", {.body = Gzip::Compress(answer), .headers = {{"Content-Encoding", "gzip"}}});
    PostAsync(url, "", callback);
    EXPECT_EQ(CalledBack(), "True " + answer);
    server.On("/", {.body = answer, .headers = {{"Content-Encoding", "br"}}});
    PostAsync(url, "", callback);
    EXPECT_THAT(CalledBack(), StartsWith("False"));

    EXPECT_EQ(DecompressGZip("ab" + Gzip::Compress(answer)), answer);
    EXPECT_THROW(DecompressGZip(bytes), FormatError);
    // The array has two bytes, so 3 lies beyond its end.
    EXPECT_THROW(DecompressGZip(bytes, 3), RangeError);
}

}  // namespace
}  // namespace Orvane::Testing
