// Runs under ThreadSanitizer.
#include "orvane/sdk/http/html_helper.h"

#include <latch>
#include <thread>

#include <gmock/gmock.h>

#include "orvane/base/text/strings.h"
#include "orvane/sdk/http/thread_helper.h"
#include "orvane/sdk/sdk_manager.h"

#include "support/frames.h"
#include "support/http_server.h"
#include "support/log_capture.h"

namespace Orvane::Testing {
namespace {

using namespace SDK;
using HtmlHelper::Headers;
using testing::ElementsAre;
using testing::HasSubstr;

class HtmlHelperTest : public testing::Test {
protected:
    HtmlHelperTest() {
        SDKManager::Init();
        server.On("/", {.body = "fine"});
    }

    std::string Outcome() {
        EXPECT_TRUE(StepUntil([&] { return !outcome.empty(); }));
        return std::exchange(outcome, {});
    }

    HttpServer server;
    LogCapture log;
    std::string outcome;
    HtmlHelper::Callback suc = [this](const std::string& text) { outcome += "suc " + text; };
    HtmlHelper::Callback fail = [this](const std::string& text) { outcome += "fail " + text; };
    static constexpr int timeOut = 60'000;
};

TEST_F(HtmlHelperTest, GetEncodesItsQueryAndPostKeepsOnlyPlainValues) {
    HtmlHelper::Get(server.url("/"), suc, fail, Headers{{"X-App", "demo"}},
                    ValueMap{{"a", 1}, {"b c", "x&admin=1#é"}}, timeOut);
    EXPECT_EQ(Outcome(), "suc fine");
    std::jthread([&] {
        HtmlHelper::Get(server.url("/"), suc, fail, Headers(), ValueMap(), timeOut);
    }).join();
    EXPECT_EQ(Outcome(), "suc fine");
    HtmlHelper::PostBody(server.url("/"), suc, fail, std::nullopt,
                         ValueMap{{"n", 1},
                                  {"f", 1.5f},
                                  {"s", "é"},
                                  {"none", nullptr},
                                  {"b", true},
                                  {"l", std::int64_t{1} << 40}},
                         timeOut);
    EXPECT_EQ(Outcome(), "suc fine");

    const auto calls = server.calls();
    EXPECT_EQ(calls.at(0).target, "/?a=1&b%20c=x%26admin%3D1%23%C3%A9");
    EXPECT_EQ(calls.at(0).header("X-App"), "demo");
    EXPECT_EQ(calls.at(1).target, "/");
    EXPECT_EQ(calls.at(2).body, R"({"n":1,"s":"é","b":true,"l":1099511627776})");
    EXPECT_EQ(calls.at(2).header("Content-Type"), "application/json");
}

TEST_F(HtmlHelperTest, TheQueryGoesBeforeAFragmentOfTheAddress) {
    for (const auto* fragment : {"#top", "#top?x=1"}) {
        HtmlHelper::Get(server.url("/") + fragment, suc, fail, Headers(), ValueMap{{"a", 1}},
                        timeOut);
        EXPECT_EQ(Outcome(), "suc fine");
    }
    HtmlHelper::Get(server.url("/?b=2#top"), suc, fail, Headers(), ValueMap{{"a", 1}}, timeOut);
    EXPECT_EQ(Outcome(), "suc fine");
    const auto calls = server.calls();
    ASSERT_EQ(calls.size(), 3);
    for (const auto& call : {calls[0], calls[1]}) EXPECT_EQ(call.target, "/?a=1");
    EXPECT_EQ(calls[2].target, "/?b=2&a=1");
}

TEST_F(HtmlHelperTest, ARequestThatCannotBeBuiltFailsAtOnceAndABadAnswerLater) {
    const std::string unsent = R"(fail {"code":408,"msg":408})";
    HtmlHelper::Get(server.url("/"), suc, fail, std::nullopt, ValueMap(), timeOut);
    EXPECT_EQ(std::exchange(outcome, {}), unsent);
    HtmlHelper::Get("no address", suc, fail, Headers(), ValueMap(), timeOut);
    EXPECT_EQ(std::exchange(outcome, {}), unsent);
    HtmlHelper::PostBody(server.url("/"), suc, fail, Headers{{"A", "b\r\nC: d"}}, {}, timeOut);
    EXPECT_EQ(std::exchange(outcome, {}), unsent);

    const std::string unanswered = R"(fail {"code":502,"msg":502})";
    server.On("/login", {.status = 401, .headers = {{"WWW-Authenticate", "Basic realm=\"x\""}}});
    HtmlHelper::PostBody(server.url("/login"), suc, fail, {}, {}, timeOut);
    EXPECT_EQ(Outcome(), unanswered);
    ASSERT_EQ(server.calls().size(), 1);
    EXPECT_EQ(server.calls()[0].header("Authorization"), std::nullopt);

    server.On("/slow", {.body = "late", .stallAfter = 0});
    HtmlHelper::PostBody(server.url("/slow"), suc, fail, {}, {}, 20);
    EXPECT_EQ(Outcome(), unanswered);
}

TEST_F(HtmlHelperTest, CredentialsReachTheServerAndTheCallbackButNotTheLog) {
    const std::string answer =
        R"({"data":[{"purchaseToken":"HIDDEN","id":7}],"secret":{"a":"HIDDEN"},)"
        R"("access_token":"HIDDEN","user":{"refreshToken":"HIDDEN","name":"ann"}})";
    server.On("/", {.body = answer});
    server.On("/broken", {.body = R"({"id":7,"user_session_token":"HIDDEN)"});
    const Headers headers{{"Authorization", "HIDDEN"},
                          {"cookie", "HIDDEN"},
                          {"X-Api-Key", "HIDDEN"},
                          {"X-Session-Token", "HIDDEN"},
                          {"X-App", "demo"}};
    const ValueMap param{{"token", "HIDDEN"},         {"password", "HIDDEN"},
                         {"client_secret", "HIDDEN"}, {"sessionToken", "HIDDEN"},
                         {"userPassword", "HIDDEN"},  {"name", "ann"}};

    HtmlHelper::PostBody(server.url("/"), suc, fail, headers, param, timeOut);
    EXPECT_EQ(Outcome(), "suc " + answer);
    HtmlHelper::Get(server.url("/broken"), suc, fail, headers, param, timeOut);
    Outcome();

    EXPECT_EQ(server.calls().at(0).header("Authorization"), "HIDDEN");
    // A token service that answers in the form of a query, and a receipt that carries JSON of
    // its own as a text.
    server.On("/form", {.body = "access_token=HIDDEN&expires_in=60&Refresh_Token=HIDDEN"});
    const std::string receipt = R"({"receipt":{"data":"{\"purchaseToken\":\"HIDDEN\",\"id\":7}"},)"
                                R"("order":"{\"orderId\":\"A1\",\"purchaseToken\":\"HIDDEN\"}"})";
    server.On("/receipt", {.body = receipt});
    HtmlHelper::Get(server.url("/form#access_token=HIDDEN&state=1"), suc, fail, Headers(),
                    ValueMap{{"pwd", "HIDDEN"}, {"login_passwd", "HIDDEN"}}, timeOut);
    EXPECT_EQ(Outcome(), "suc access_token=HIDDEN&expires_in=60&Refresh_Token=HIDDEN");
    HtmlHelper::PostBody(server.url("/receipt"), suc, fail, {}, ValueMap{{"receipt", "HIDDEN"}},
                         timeOut);
    EXPECT_EQ(Outcome(), "suc " + receipt);

    const auto logged = Strings::Join(log.lines(), "\n");
    EXPECT_THAT(logged, testing::Not(HasSubstr("HIDDEN")));
    for (const auto* shown :
         {"/form#access_token=***&state=1",
          "response:access_token=***&expires_in=60&Refresh_Token=***", R"(param {"receipt":"***"})",
          R"(response:{"receipt":"***","order":"{\"orderId\":\"A1\",\"purchaseToken\":\"***\"}"})",
          "Header X-App=demo", "Header X-Api-Key=***", "Header X-Session-Token=***",
          "---- Get Value:***",
          R"(param {"token":"***","password":"***","client_secret":"***","sessionToken":"***",)"
          R"("userPassword":"***","name":"ann"})",
          R"(response:{"data":[{"purchaseToken":"***","id":7}],"secret":"***",)"
          R"("access_token":"***","user":{"refreshToken":"***","name":"ann"}})",
          "/broken?token=***&password=***&client_secret=***&sessionToken=***&userPassword=***&"
          "name=ann response:{\"id\":7,\"user_session_token\":***"}) {
        EXPECT_THAT(logged, HasSubstr(shown));
    }
}

TEST_F(HtmlHelperTest, AnAddressThatCannotBeUsedKeepsItsUserAndPasswordOutOfTheLog) {
    const std::string unsent = R"(fail {"code":408,"msg":408})";
    for (const auto* address :
         {"ftp://ann:HIDDEN@127.0.0.1/file", "http://ann:HIDDEN@127.0.0.1:99999/",
          "htp:/ann:HIDDEN@127.0.0.1/", "http://ann:HID/DEN@127.0.0.1/?access_token=HIDDEN",
          "http://ann:HID?DEN@127.0.0.1/", "http://ann:HID#DEN@127.0.0.1/x?y=z@example.com"}) {
        HtmlHelper::Get(address, suc, fail, Headers(), ValueMap(), timeOut);
        EXPECT_EQ(std::exchange(outcome, {}), unsent) << address;
        HtmlHelper::PostBody(address, suc, fail, {}, {}, timeOut);
        EXPECT_EQ(std::exchange(outcome, {}), unsent) << address;
    }
    const auto logged = Strings::Join(log.lines(), "\n");
    EXPECT_THAT(logged, testing::Not(HasSubstr("HID")));
    EXPECT_THAT(logged, testing::Not(HasSubstr("ann")));
    EXPECT_THAT(logged,
                HasSubstr(R"("ftp://***@127.0.0.1/file" is no http, https or file address)"));
}

TEST_F(HtmlHelperTest, TheQueueTakesAWorkersActionsAndOutlivesOneThatRaises) {
    DestroyImmediately(SceneObject::Create("Second").AddComponent<ThreadHelper>());
    std::vector<int> ran;
    std::jthread([&] {
        auto& queue = ThreadHelper::Instance();
        queue.CallInMain([&] { ran.push_back(1); });
        queue.CallInMain(nullptr);
        queue.CallInMain([] { throw Error("broken action"); });
        queue.CallInMain([&] {
            ran.push_back(2);
            ThreadHelper::Instance().CallInMain([&] { ran.push_back(3); });
        });
    }).join();

    StepFrames();
    EXPECT_THAT(ran, ElementsAre(1, 2));
    EXPECT_THAT(log.errors(), ElementsAre(HasSubstr("broken action")));
    StepFrames();
    EXPECT_THAT(ran, ElementsAre(1, 2, 3));
}

// A worker that took the helper before the main thread destroyed it has its action refused, as
// are those still queued then; a helper made later takes actions again.
TEST_F(HtmlHelperTest, OnceTheQueueIsGoneAWorkersActionsAreDroppedAndSaidSo) {
    std::vector<int> ran;
    std::latch taken(1);
    std::latch destroyed(1);
    std::jthread worker([&] {
        auto& queue = ThreadHelper::Instance();
        queue.CallInMain([&] { ran.push_back(1); });
        taken.count_down();
        destroyed.wait();
        queue.CallInMain([&] { ran.push_back(2); });
    });
    taken.wait();
    DestroyImmediately(ThreadHelper::Instance());
    StepFrames();  // The helper's memory goes at the end of the frame.
    destroyed.count_down();
    worker.join();

    ThreadHelper::Instance().CallInMain([&] { ran.push_back(3); });
    StepFrames();
    EXPECT_THAT(ran, ElementsAre(3));
    const auto dropped = HasSubstr("1 action(s) dropped");
    EXPECT_THAT(log.warnings(), ElementsAre(dropped, dropped));
}

}  // namespace
}  // namespace Orvane::Testing
