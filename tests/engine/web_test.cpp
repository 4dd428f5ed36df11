// Runs under ThreadSanitizer.
#include "orvane/engine/web/web.h"

#include <gmock/gmock.h>

#include "orvane/engine/routines/workers.h"
#include "orvane/engine/web/url.h"

#include "support/frames.h"
#include "support/http_server.h"
#include "support/nginx.h"
#include "support/temp_folder.h"

namespace Orvane::Testing {
namespace {

using namespace std::chrono_literals;
using testing::HasSubstr;

// Keeps what a transfer hands to its sink, so that a test can tell whether Begin came at all,
// which bytes followed and how the transfer ended. The outcomes form a list so that a second End
// would show.
struct RecordingSink : WebSink {
    void Begin(const WebHead& begun) override { head = begun; }
    void Write(std::string_view block) override {
        if (refusesBlocks) throw IoError("The disk is full");
        bytes += block;
    }
    void End(const WebResponse& response) override { ends.push_back(response.outcome); }

    bool refusesBlocks = false;
    std::optional<WebHead> head;
    std::string bytes;
    std::vector<WebOutcome> ends;
};

class WebTest : public testing::Test {
protected:
    HttpServer server;
    std::shared_ptr<RecordingSink> sink = std::make_shared<RecordingSink>();
};

TEST_F(WebTest, SendsWhatIsAskedAndAnswersOnTheMainThread) {
    server.On("/a b", {.body = "\xEF\xBB\xBFhello", .headers = {{"X-Answer", "42"}}});
    // The length is given because the literal alone would stop at its zero byte, which has to
    // reach the server too.
    const std::string body("a\0b", 3);

    std::thread::id answeredOn;
    const auto transfer =
        Web::Send({.url = server.url("/a b?q=%26é"),
                   .method = "PUT",
                   .headers = {{"X-Name", "value"}},
                   .body = body},
                  [&](const WebResponse&) { answeredOn = std::this_thread::get_id(); });
    EXPECT_FALSE(transfer->IsDone());
    ASSERT_TRUE(StepUntil([&] { return transfer->IsDone(); }));

    EXPECT_EQ(answeredOn, std::this_thread::get_id());
    // text() leaves out the UTF-8 byte order mark that the server sent before "hello".
    EXPECT_EQ(transfer->response().text(), "hello");
    EXPECT_EQ(FindHeader(transfer->response().headers, "x-answer"), "42");
    EXPECT_EQ(transfer->progress(), 1);
    const auto call = server.calls().at(0);
    EXPECT_EQ(call.method, "PUT");
    // The space and the é are escaped, while %26 is left as it is and not escaped twice. Case is
    // ignored because the hex digits of an escape may be written either way.
    EXPECT_THAT(call.target, testing::StrCaseEq("/a%20b?q=%26%C3%A9"));
    EXPECT_EQ(call.body, body);
    EXPECT_EQ(call.header("X-Name"), "value");
    EXPECT_EQ(call.header("Content-Type"), std::nullopt);
}

TEST_F(WebTest, TellsFailuresApart) {
    const TempFolder folder;
    const auto redirect = [](std::string to) {
        return HttpReply{.status = 302, .body = "moved", .headers = {{"Location", std::move(to)}}};
    };
    server.On("/ok", {.body = "0123456789"});
    server.On("/moved", redirect("/ok"));
    server.On("/to-file", redirect(Url::OfFile(folder.Write("secret", "secret"))));
    server.On("/cut", {.body = "0123456789", .cutAfter = 4});
    server.On("/cut-chunks", {.body = "0123456789", .hidesLength = true, .cutAfter = 4});
    // All 10 bytes arrive but 20 were announced, so the body counts as incomplete.
    server.On("/lie", {.body = "0123456789", .claimedLength = 20});
    server.On("/stall", {.body = "0123456789", .stallAfter = 4});

    using enum WebOutcome;
    // A case that names no body expects an empty one: what arrived before a cut or a timeout is
    // not handed on, whereas the body of an HttpError is.
    const struct {
        WebRequest request;
        WebOutcome outcome;
        std::string body;
    } cases[] = {
        {{server.url("/moved")}, Success, "0123456789"},
        {{Url::OfFile(folder.Write("a #1%.txt", "local"))}, Success, "local"},
        {{server.url("/missing")}, HttpError, "Not found"},
        {{server.url("/to-file")}, ConnectionError},
        {{server.url("/cut")}, ConnectionError},
        {{server.url("/cut-chunks")}, ConnectionError},
        {{server.url("/lie")}, ConnectionError},
        {{Url::OfFile(folder / "missing")}, ConnectionError},
        {{.url = server.url("/stall"), .timeout = 50ms}, TimedOut},
        {{.url = server.url("/stall"), .stallTimeout = 50ms}, TimedOut},
        {{.url = server.url("/ok"), .maxBodyLength = 9}, Rejected},
        {{.url = server.url("/ok"), .headers = {{"A", "b\r\nC: d"}}}, Rejected},
        {{.url = server.url("/ok"), .headers = {{"A\nB", "c"}}}, Rejected},
        {{.url = server.url("/ok"), .method = "GET / HTTP/1.0\r\n"}, Rejected},
        {{"ftp://127.0.0.1/"}, Rejected},
        {{""}, Rejected},
    };
    for (const auto& [request, outcome, body] : cases) {
        const auto response = Web::SendAndWait(request);
        SCOPED_TRACE(request.url + ": " + response.error);
        EXPECT_EQ(response.outcome, outcome);
        EXPECT_EQ(response.body, body);
        EXPECT_EQ(response.error.empty(), outcome == Success);
    }
}

TEST_F(WebTest, ASinkLearnsWhereTheBodyBelongsAndNeverSeesAnErrorPage) {
    // Empties the shared sink in place before each fetch, so that the checks see one transfer
    // only.
    const auto fetch = [&](HttpReply reply, int from) {
        *sink = {};
        server.On("/file", std::move(reply));
        return Web::SendAndWait({.url = server.url("/file"), .rangeStart = from, .sink = sink});
    };

    EXPECT_EQ(fetch({.body = "0123456789"}, 6).body, "");
    EXPECT_EQ(sink->bytes, "6789");
    // value() throws if Begin never came, so the unchecked access on the next line is reached only
    // with a head.
    EXPECT_EQ(sink->head.value().offset, 6);
    EXPECT_EQ(sink->head->totalLength, 10);

    // This server sends the whole file despite the range, so the offset has to be 0: bytes placed
    // at 6 as asked would end up in the wrong spot.
    fetch({.body = "0123456789", .ignoresRange = true, .hidesLength = true}, 6);
    EXPECT_EQ(sink->bytes, "0123456789");
    EXPECT_EQ(sink->head.value().offset, 0);
    EXPECT_EQ(sink->head->totalLength, std::nullopt);

    fetch({.ignoresRange = true}, 0);
    // An empty body has a known length of 0, which is not the same as the unknown length above.
    EXPECT_EQ(sink->head.value().totalLength, 0);

    // Nothing lies at offset 10 of 10 bytes, so the server answers with an error. The response
    // still tells the total length, while the sink gets its End without a Begin or any bytes.
    EXPECT_EQ(fetch({.body = "0123456789"}, 10).totalLength, 10);
    EXPECT_FALSE(sink->head);
    EXPECT_EQ(sink->bytes, "");
    EXPECT_EQ(sink->ends, std::vector{WebOutcome::HttpError});
}

TEST_F(WebTest, AnErrorOfTheSinkEndsTheTransfer) {
    server.On("/file", {.body = "0123456789"});
    sink->refusesBlocks = true;
    EXPECT_EQ(Web::SendAndWait({.url = server.url("/file"), .sink = sink}).error,
              "The disk is full");
    // The exception from Write does not reach the caller: its text becomes the error of the
    // response, and the sink still gets exactly one End.
    EXPECT_EQ(sink->ends, std::vector{WebOutcome::Rejected});
}

TEST_F(WebTest, AStalledTransferHoldsUpNoOtherAndCanBeCancelled) {
    server.On("/slow", {.body = "0123456789", .stallAfter = 4});
    server.On("/quick", {.body = "quick"});
    const auto slow = Web::Send({.url = server.url("/slow"), .sink = sink});
    // Waits for the 4 bytes sent before the stall, so that the progress below is 4 / 10 and the
    // transfer is surely under way when it is cancelled.
    ASSERT_TRUE(StepUntil([&] { return slow->receivedLength() == 4; }));
    EXPECT_FLOAT_EQ(slow->progress(), 0.4f);
    EXPECT_EQ(Web::SendAndWait({server.url("/quick")}).body, "quick");

    slow->Cancel();
    // Lets the server go on with the other six bytes, which must no longer reach the sink.
    server.Resume();
    ASSERT_TRUE(StepUntil([&] { return slow->IsDone(); }));
    EXPECT_EQ(sink->bytes, "0123");
    EXPECT_EQ(sink->ends, std::vector{WebOutcome::Cancelled});
}

TEST_F(WebTest, TheEndOfTheEngineCancelsWhatIsUnderWayBeforeTheWorkersAreJoined) {
    server.On("/silent", {.body = "never", .stallAfter = 0});
    // Long enough that, were it waited out, the test would fail on the outcome.
    const WebRequest request = {.url = server.url("/silent"), .timeout = 5s};
    std::optional<WebResponse> waited;
    Workers::Post([&] { waited = Web::SendAndWait(request); });
    Web::Send(request);
    // Both requests must have reached the server first; otherwise Shutdown could refuse one before
    // it was under way, and the test would show nothing about cancelling.
    server.WaitForStalls(2);

    Engine::Shutdown();
    // Read without a lock: Shutdown has joined the workers, so the assignment made on one of them
    // is finished and visible here.
    ASSERT_TRUE(waited);
    EXPECT_EQ(waited->outcome, WebOutcome::Cancelled);
    EXPECT_EQ(waited->error, "The app is ending");
    EXPECT_EQ(Web::SendAndWait(request).outcome, WebOutcome::Cancelled);
}

TEST_F(WebTest, AfterTheEndOfTheEngineNoRequestIsSentAlsoWhenNoneCameBefore) {
    server.On("/late", {.body = "late"});
    const WebRequest request = {.url = server.url("/late")};

    Engine::Shutdown();
    std::optional<WebResponse> fromAnotherThread;
    std::jthread([&] { fromAnotherThread = Web::SendAndWait(request); }).join();
    const auto later = Web::SendAndWait(request);
    // A refused Send still returns a transfer, on which Cancel can be called.
    Web::Send(request)->Cancel();

    for (const auto& response : {*fromAnotherThread, later}) {
        EXPECT_EQ(response.outcome, WebOutcome::Cancelled);
        EXPECT_EQ(response.error, "The app is ending");
    }
    EXPECT_THAT(server.calls(), testing::IsEmpty());
}

TEST_F(WebTest, AThreadThatKeepsAskingWhileTheEngineEndsIsRefusedFromThenOn) {
    server.On("/again", {.body = "again"});
    std::jthread asking([&] {
        while (Web::SendAndWait({.url = server.url("/again")}).isSuccess()) {
        }
    });
    Engine::Shutdown();
    // The loop ends at its first request without success, so this would hang if requests kept
    // succeeding after Shutdown. Joining before the count is taken also keeps a last call of that
    // thread from changing it.
    asking.join();
    const auto callsAtTheEnd = server.calls().size();
    EXPECT_EQ(Web::SendAndWait({.url = server.url("/again")}).error, "The app is ending");
    EXPECT_EQ(server.calls().size(), callsAtTheEnd);
}

TEST(Web, ResumesFromNginxButRefusesItsUntrustedCertificate) {
    const TempFolder folder;
    folder.Write("file", "0123456789");
    const Nginx plain(folder.path());
    EXPECT_EQ(Web::SendAndWait({.url = plain.url("/file"), .rangeStart = 7}).body, "789");

    const Nginx secure(folder.path(), Nginx::Scheme::Https);
    const auto refused = Web::SendAndWait({secure.url("/file")});
    // A certificate that fails its check counts as a failed connection and not as an HttpError,
    // since no answer was accepted.
    EXPECT_EQ(refused.outcome, WebOutcome::ConnectionError);
    EXPECT_THAT(refused.error, HasSubstr("self-signed certificate"));
}

}  // namespace
}  // namespace Orvane::Testing
