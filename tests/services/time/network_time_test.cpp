/*
 * Checks the clock that starts from a network time and the schedules that fire by it. ClockRun
 * serves the time from a local HTTP server and puts the real-time clock under the test's control,
 * so hours pass in a few frames. TimeManager has to finish its start before the schedules are
 * used, which ClockRun::Init sees to. Records of past firings are kept in files, so tests run
 * parts of themselves in earlier processes to stand for restarts. The later tests change schedules
 * from inside callbacks, or while callbacks are being destroyed.
 */
#include <climits>
#include <filesystem>
#include <functional>
#include <tuple>

#include <gmock/gmock.h>

#include "orvane/base/lifetime/on_scope_exit.h"
#include "orvane/core/logging/log_util.h"
#include "orvane/engine/host/application.h"
#include "orvane/net/reachability/net_manager.h"
#include "orvane/services/time/time_manager.h"
#include "orvane/services/time/time_refresh_manager.h"

#include "support/earlier_run.h"
#include "support/expect_error.h"
#include "support/frames.h"
#include "support/full_disk.h"
#include "support/http_server.h"
#include "support/log_capture.h"
#include "support/test_content.h"

namespace Orvane::TimeKit {
namespace {

using namespace Testing;

/// A run of the app against a time service on the loopback.
struct ClockRun {
    // The interval is pasted into the JSON unquoted, so a test can pass a number or, with its own
    // quotes, a string. Real time is put under manual control before any manager starts, so no
    // actual time leaks into the results.
    explicit ClockRun(const std::string& time, std::string_view retryInterval = "0") {
        Answer(time);
        content.Add("timeConfig.json",
                    Format(R"({{"url": "{0}", "maxRetries": 3, "retryInterval": {1}}})",
                           server.url("/time"), retryInterval));
        content.Start();
        Clock::AdvanceRealTimeByHand();
        Net::NetManager::Instance()->Init(Core::AsyncProcess());
    }

    // May be called again during a run to change the next reply. An empty time gives an empty
    // body, which holds no time at all.
    void Answer(const std::string& time) {
        server.On(
            "/time",
            HttpReply{.body = time.empty() ? "" : R"({"data": {"currentTime": ")" + time + "\"}}"});
    }

    // Static, so that it also serves a test that has no server and no configuration. The refresh
    // manager is given the time manager's process, as its due times depend on that clock.
    static void Init() {
        const auto process = TimeManager::Instance()->Init(Core::AsyncProcess());
        ASSERT_TRUE(StepUntil([&] { return process.IsDone(); }, 0));
        TimeRefreshManager::Instance()->Init(process);
    }

    // Declared before the content, so it is destroyed after it.
    HttpServer server;
    TestContent content;
};

TEST(TimeManager, DoesNotDriftAndCountsTheTimeAwayOnce) {
    ClockRun run("2024-05-01 08:00:00");
    run.Init();
    const auto clock = TimeManager::Instance();
    int seconds = 0;
    clock->onSecondRunning.Add([&](DateTime) { ++seconds; });
    // Stops scaled time, to show that the clock runs on real time alone.
    Clock::SetTimeScale(0);
    // One round is 0.37 + 0.016 + 0.7 = 1.086 seconds, so 3600 rounds make 3909.6 seconds, or
    // 1:05:09.6 after 08:00. Frames of uneven length would show up any fraction lost at each step.
    for (int i = 0; i < 3600; ++i) {
        for (const float length : {0.37f, 0.016f, 0.7f}) StepFrames(1, length);
    }
    EXPECT_EQ(clock->NetTime(), DateTime(2024, 5, 1, 9, 5, 9));
    EXPECT_EQ(seconds, 3909);

    Application::SetFocus(false);
    StepFrames(10, 1);
    // Ten seconds of frames without focus and a jump of twenty make thirty seconds away. Counting
    // the frames both as they run and again on return would give forty.
    Clock::AdvanceRealTimeByHand(20);
    Application::SetFocus(true);
    StepFrames(1, 0);
    EXPECT_EQ(clock->NetTime(), DateTime(2024, 5, 1, 9, 5, 39));
}

TEST(TimeManager, GivesUpAfterItsAttemptsForGood) {
    ClockRun run("");
    run.Init();
    // maxRetries is 3 and the server saw three calls, so the first attempt is included in that
    // number.
    EXPECT_EQ(run.server.calls().size(), 3);
    EXPECT_FALSE(TimeManager::Instance()->isGetNetTime());
}

TEST(TimeManager, RefusesAnIntervalThatIsNoNumberAndStartsOnTheDevicesTime) {
    const LogCapture log;
    // The value is valid JSON but a string, so the settings are refused before a request is sent.
    ClockRun run("", R"("NaN")");
    run.Init();
    EXPECT_TRUE(run.server.calls().empty());
    EXPECT_FALSE(TimeManager::Instance()->isGetNetTime());
    EXPECT_THAT(log.errors(),
                testing::ElementsAre(testing::AllOf(testing::StartsWith("timeConfig.json: "),
                                                    testing::HasSubstr("retryInterval"))));
}

TEST(TimeManager, AnUnreadableDateIsNoTimeAndTheNetworksReturnFetchesOnce) {
    ClockRun run("next Tuesday");
    run.Init();
    const auto clock = TimeManager::Instance();
    EXPECT_FALSE(clock->isGetNetTime());

    run.Answer("2024-05-01 08:00:00");
    // Holds the reply back, so that both changes of the network fall into the time of one
    // unfinished request.
    run.server.Tamper([](const HttpCall&, HttpReply& reply) { reply.stallAfter = 1; });
    for (const auto state : {Reachability::Carrier, Reachability::Lan}) {
        Application::host().reachability = [state] { return state; };
        StepFrames(2, 1);
    }
    run.server.WaitForStalls();
    run.server.Resume();
    ASSERT_TRUE(StepUntil([&] { return clock->isGetNetTime(); }, 0));
    // One call from the start, whose unreadable date was not retried, and one for both network
    // changes together.
    EXPECT_EQ(run.server.calls().size(), 2);
}

TEST(TimeManager, WorksWithoutItsFileAndScalesTimeBeforeInit) {
    TimeManager::Instance()->SetTimeScale(0.5f);
    // Repeating the same scale must not shrink the step again, to 0.0025.
    TimeManager::Instance()->SetTimeScale(0.5f);
    EXPECT_FLOAT_EQ(Clock::physicsStep(), 0.005f);

    const LogCapture log;
    // Content without a timeConfig.json: the start still completes and reports one error.
    TestContent().Start();
    ClockRun::Init();
    EXPECT_THAT(log.errors(), testing::ElementsAre(testing::HasSubstr("timeConfig.json")));
}

TEST(TimeRefresh, EachKindFindsItsNextDueTime) {
    ClockRun run("2024-01-31 03:00:00");  // A Wednesday, in a leap year.
    run.Init();
    using enum TimeRefreshType;
    // Weekdays count from Sunday as 0. It is 03:00, yet Reset passes over 05:00 of the same day
    // and goes to 1 February, and Wednesday at 04:00 goes to the 7th. Day 31 is cut to the 29th,
    // the last of February, and 30 days after 31 January is 1 March.
    const std::tuple<TimeRefreshType, std::vector<int>, DateTime> cases[] = {
        {Everyday, {5}, {2024, 2, 1, 5}},     {Week, {3, 4}, {2024, 2, 7, 4}},
        {Week, {0, 4}, {2024, 2, 4, 4}},      {Month, {31, 6}, {2024, 2, 29, 6}},
        {IntervalDay, {30}, {2024, 3, 1, 3}}, {IntervalHour, {22}, {2024, 2, 1, 1}},
    };
    for (const auto& [kind, args, due] : cases) {
        const auto schedule =
            TimeRefreshManager::Instance()->AllocateTimeRefresh(kind, {}, "key", args);
        schedule->Reset();
        EXPECT_EQ(schedule->targetDateTime(), due) << EnumName(kind);
        // A key in use gives no second schedule, so the key has to be freed below before the next
        // kind can take it.
        EXPECT_FALSE(TimeRefreshManager::Instance()->AllocateTimeRefresh(kind, {}, "key", args));
        schedule->StopAndRemove();
    }
    // Values just outside each range: hours end at 23, weekdays at 6, days of the month start at
    // 1, and an interval must be positive.
    for (const auto& [kind, args] :
         std::initializer_list<std::pair<TimeRefreshType, std::vector<int>>>{
             {Everyday, {24}},
             {Week, {7, 4}},
             {Month, {0, 6}},
             {IntervalDay, {0}},
             {IntervalHour, {-1}}}) {
        EXPECT_ERROR(TimeRefreshManager::Instance()->AllocateTimeRefresh(kind, {}, "bad", args),
                     ArgumentError, "The schedule bad of kind");
    }
}

// Plays one run of the app for fifteen seconds, ten frames of 1.5, and returns how often a daily
// schedule for 05:00 fired.
int CountDailyRefreshes(const std::string& now, int daysAdded = 0) {
    ClockRun run(now);
    run.Init();
    TimeRefreshManager::AddDays(daysAdded);
    int refreshes = 0;
    TimeRefreshManager::Instance()
        ->AllocateTimeRefresh(TimeRefreshType::Everyday, TimeRefreshUpdateType::Always, "daily",
                              {5})
        ->AddTimeOutCallback([&] { ++refreshes; })
        ->Start();
    StepFrames(10, 1.5f);
    return refreshes;
}

TEST(TimeRefresh, FiresOncePerPeriodAcrossRestarts) {
    // A key without a record fires at once, whatever the hour. The second run ends at 04:59:15,
    // before the next due time, and the third passes 05:00 on its way to 05:00:10. The last is
    // moved on by a day to 1 March 06:00, so a further period has begun.
    InAnEarlierRun([] { EXPECT_EQ(CountDailyRefreshes("2024-02-28 23:00:00"), 1); });
    InAnEarlierRun([] { EXPECT_EQ(CountDailyRefreshes("2024-02-29 04:59:00"), 0); });
    InAnEarlierRun([] { EXPECT_EQ(CountDailyRefreshes("2024-02-29 04:59:55"), 1); });
    EXPECT_EQ(CountDailyRefreshes("2024-02-29 06:00:00", 1), 1);
    EXPECT_EQ(TimeRefreshManager::Instance()->GetLastTimeOut("daily").date(), DateTime(2024, 3, 1));
}

TEST(TimeRefresh, TheDebugDayOffsetStaysWithinItsBounds) {
    // The moves add up, as days to add and the offset expected after them. The sum stays between 0
    // and INT_MAX: 5 - 7 gives 0, and INT_MAX + 1 stays at INT_MAX instead of overflowing.
    const std::pair<int, int> moves[] = {{5, 5},       {-7, 0},      {INT_MAX, INT_MAX},
                                         {1, INT_MAX}, {INT_MIN, 0}, {INT_MIN, 0}};
    for (const auto& [days, offset] : moves) {
        EXPECT_EQ(TimeRefreshManager::AddDays(days), offset) << days;
    }
}

TEST(TimeRefresh, AnIntervalBeyondTheLastDateFiresOnceForGood) {
    using enum TimeRefreshType;
    // The first start fires at once for want of a record. The next due time would lie past the
    // last date, so it is held in the year 9999 while the schedule stays started.
    const auto fires = [](TimeRefreshType kind) {
        ClockRun run("2024-05-01 08:00:00");
        run.Init();
        int fired = 0;
        const auto schedule =
            TimeRefreshManager::Instance()
                ->AllocateTimeRefresh(kind, TimeRefreshUpdateType::Always, "never", {INT_MAX})
                ->AddTimeOutCallback([&] { ++fired; })
                ->Start();
        StepFrames(3, 1.5f);
        EXPECT_TRUE(schedule->isStart());
        EXPECT_EQ(schedule->targetDateTime().year(), 9999);
        return fired;
    };
    for (const auto kind : {IntervalDay, IntervalHour}) {
        SCOPED_TRACE(Format("{0}", kind));
        // Each run in a process of its own, as the manager starts once.
        InAnEarlierRun([&] { EXPECT_EQ(fires(kind), 1); });
        // The same key finds the record of the run before, so it does not fire a second time.
        InAnEarlierRun([&] { EXPECT_EQ(fires(kind), 0); });
        // Both kinds use the key "never", so the records are removed to let the second kind begin
        // without one.
        std::filesystem::remove_all(Application::host().persistentFolder + "/Save");
    }
}

TEST(TimeRefresh, AKeyThatCouldNotBeSavedIsRefusedAndSparesTheOthers) {
    InAnEarlierRun([] {
        ClockRun run("2024-05-01 08:00:00");
        run.Init();
        const auto manager = TimeRefreshManager::Instance();
        int fired = 0;
        const auto daily = manager->AllocateTimeRefresh(
            TimeRefreshType::Everyday, TimeRefreshUpdateType::Always, "daily", {5});
        daily->AddTimeOutCallback([&] { ++fired; })->Start();
        for (const auto* key : {"\xff\xfe", "caf\xc3"}) {
            EXPECT_ERROR(manager->AllocateTimeRefresh(TimeRefreshType::Everyday,
                                                      TimeRefreshUpdateType::Always, key, {5}),
                         ArgumentError, "UTF-8");
            // The refused key leaves no entry behind, and the schedule already running goes on
            // firing.
            EXPECT_FALSE(manager->IsInTimes(key));
        }
        StepFrames(3, 1.5f);
        EXPECT_EQ(fired, 1);
        EXPECT_TRUE(daily->isStart());
    });
    ClockRun run("2024-05-01 09:00:00");
    run.Init();
    // The hour of the earlier run's firing, 8, proves that its record was written despite the
    // refusals.
    EXPECT_EQ(TimeRefreshManager::Instance()->GetLastTimeOut("daily").hour(), 8);
}

TEST(TimeRefresh, GoesOnAfterAFailedWriteOfItsRecordAndWritesItLater) {
    const auto allocate = [] {
        return TimeRefreshManager::Instance()->AllocateTimeRefresh(
            TimeRefreshType::IntervalHour, TimeRefreshUpdateType::Always, "hourly", {1});
    };
    InAnEarlierRun([&] {
        ClockRun run("2024-05-01 08:00:00");
        run.Init();
        int fired = 0;
        const auto schedule = allocate()->AddTimeOutCallback([&] { ++fired; })->Start();
        const LogCapture log;
        {
            // Writes fail as long as this object lives. The firing and the next due time must go
            // on from memory meanwhile.
            const FullDisk full;
            StepFrames(3, 1.5f);
            EXPECT_EQ(fired, 1);
            EXPECT_TRUE(schedule->isStart());
            EXPECT_FALSE(schedule->isTimeOut());
            EXPECT_EQ(schedule->targetDateTime().hour(), 9);
            // An hour on, the schedule fires again and its due time moves from 9 to 10 o'clock.
            Clock::AdvanceRealTimeByHand(3600);
            StepFrames(3, 1.5f);
            EXPECT_EQ(fired, 2);
            EXPECT_EQ(schedule->targetDateTime().hour(), 10);
        }
        // Two firings went unsaved, but the failure is reported once and not on every frame.
        EXPECT_THAT(log.errors(),
                    testing::ElementsAre(testing::HasSubstr("Save_PlayerTimeRefreshData.es3")));
        // With room on the disk again, a single further frame has to write the record that was
        // held up, without another firing.
        StepFrames(1, 1.5f);
    });
    ClockRun run("2024-05-01 09:30:00");
    run.Init();
    EXPECT_EQ(allocate()->targetDateTime().hour(), 10);
    EXPECT_EQ(TimeRefreshManager::Instance()->GetLastTimeOut("hourly").hour(), 9);
}

TEST(TimeRefresh, ACallbackMayAddAndRemoveSchedules) {
    ClockRun run("2024-05-01 08:00:00");
    run.Init();
    const auto manager = TimeRefreshManager::Instance();
    std::string fired;
    const auto start = [&](const std::string& key) {
        return manager
            ->AllocateTimeRefresh(TimeRefreshType::IntervalHour, TimeRefreshUpdateType::WaitSure,
                                  key, {1})
            ->AddTimeOutCallback([&fired, key] { fired += key; })
            ->Start();
    };
    // This callback takes the place of the one that start has set, so "a" does not appear in the
    // result. It clears all schedules while the manager is going through them.
    start("a")->AddTimeOutCallback([&] {
        manager->Clear();
        start("c");
    });
    start("b");
    StepFrames(5, 3600);
    // "b" was cleared before its turn came. "c" fires once in the remaining frames, as a WaitSure
    // schedule does not go on by itself.
    EXPECT_EQ(fired, "c");
}

// The end of a schedule's callback may remove and allocate schedules while Clear lets go of it:
// what goes then goes whole, and what comes goes too.
TEST(TimeRefresh, ClearTakesWhatTheEndOfACallbackRemovesAndAdds) {
    ClockRun run("2024-05-01 08:00:00");
    run.Init();
    const auto manager = TimeRefreshManager::Instance();
    const auto allocate = [&](const std::string& key) {
        return manager->AllocateTimeRefresh(TimeRefreshType::IntervalHour,
                                            TimeRefreshUpdateType::Always, key, {1});
    };
    const auto kept = allocate("kept");
    allocate("dropped");
    // Weak, so that the test can tell whether anything still owns the schedule after Clear.
    std::weak_ptr<TimeRefresh> added;
    const auto atItsEnd = [&] {
        kept->StopAndRemove();
        added = allocate("added")->Start();
    };
    // The callback does nothing when called; the work is done when it is destroyed. The guard sits
    // in a shared_ptr so that copies of the callback share it and it runs once, with the last
    // copy.
    allocate("hooked")->AddTimeOutCallback(
        [onItsEnd = std::make_shared<OnScopeExit<decltype(atItsEnd)>>(atItsEnd)] {});

    manager->Clear();
    for (const auto* key : {"kept", "dropped", "hooked", "added"}) {
        EXPECT_FALSE(manager->IsInTimes(key)) << key;
    }
    EXPECT_TRUE(added.expired());
}

// Each one's end allocates the next, while the chain is kept.
bool isChainKept = true;
// Clearing a link destroys its callback, which allocates the following link, so emptying the
// manager never comes to an end by itself.
void AllocateAChain(int link) {
    const auto next = [link] {
        if (isChainKept) AllocateAChain(link + 1);
    };
    TimeRefreshManager::Instance()
        ->AllocateTimeRefresh(TimeRefreshType::IntervalHour, TimeRefreshUpdateType::Always,
                              Format("link{0}", link), {1})
        ->AddTimeOutCallback([onItsEnd = std::make_shared<OnScopeExit<decltype(next)>>(next)] {});
}

TEST(TimeRefresh, AClearThatItsCallbacksKeepFillingStopsAndNamesTheSchedule) {
    const LogCapture log;
    ClockRun run("2024-05-01 08:00:00");
    run.Init();
    AllocateAChain(0);
    TimeRefreshManager::Instance()->Clear();
    // Clear has to give up at some point: links 0 to 15 go, and link16 is the one it names.
    EXPECT_THAT(log.errors(), testing::ElementsAre(testing::HasSubstr(
                                  "The schedule link16 was allocated while all schedules went")));
    // Ends the chain first, so that the last link can be cleared without allocating another.
    isChainKept = false;
    TimeRefreshManager::Instance()->Clear();
    EXPECT_FALSE(TimeRefreshManager::Instance()->IsInTimes("link16"));
}

TEST(TimeRefresh, EachOperationFromItsOwnCallbackHolds) {
    // Whether it fires again, and whether it still holds the key's record, which a later schedule
    // of the key then finds.
    using Operate = std::function<void(TimeRefresh&)>;
    const std::vector<std::tuple<const char*, Operate, bool, bool>> cases = {
        {"nothing", [](TimeRefresh&) {}, true, true},
        {"Stop", [](TimeRefresh& schedule) { schedule.Stop(); }, false, true},
        {"Start", [](TimeRefresh& schedule) { schedule.Start(); }, true, true},
        {"ReStart", [](TimeRefresh& schedule) { schedule.ReStart(); }, true, true},
        {"Reset", [](TimeRefresh& schedule) { schedule.Reset(); }, true, true},
        {"StopAndRemove", [](TimeRefresh& schedule) { schedule.StopAndRemove(); }, false, false},
        {"Remove",
         [](TimeRefresh& schedule) {
             TimeRefreshManager::Instance()->Remove(schedule.shared_from_this());
         },
         false, false},
        {"Clear", [](TimeRefresh&) { TimeRefreshManager::Instance()->Clear(); }, false, false},
    };
    ClockRun run("2024-05-01 08:00:00");
    run.Init();
    const auto manager = TimeRefreshManager::Instance();
    for (const auto& [operation, operate, firesAgain, holdsRecord] : cases) {
        SCOPED_TRACE(operation);
        // A key for each operation, so that no case finds the record of the one before.
        const std::string key = operation;
        const auto allocate = [&](int hour) {
            return manager->AllocateTimeRefresh(TimeRefreshType::Everyday,
                                                TimeRefreshUpdateType::Always, key, {hour});
        };
        int fired = 0;
        const auto schedule = allocate(5);
        schedule->AddTimeOutCallback([&, operate = operate] {
            // The operation is carried out at the first firing alone; a second firing is just
            // counted.
            if (++fired == 1) operate(*schedule);
        });
        schedule->Start();
        StepFrames(3, 1.5f);
        ASSERT_EQ(fired, 1);
        // On to 2 May, past 05:00, so a schedule that is still running has to fire once more.
        Clock::AdvanceRealTimeByHand(24 * 3600);
        StepFrames(3, 1.5f);
        EXPECT_EQ(fired, firesAgain ? 2 : 1);

        manager->Clear();
        // Clear drops schedules but not their records: after "nothing", a schedule asked for 6
        // o'clock is still due at 5. Where the callback had its own schedule removed, no record is
        // found and the due hour is 6.
        EXPECT_EQ(allocate(6)->targetDateTime().hour(), holdsRecord ? 5 : 6);
        manager->Clear();
    }
}

TEST(TimeRefresh, AScheduleThatReplacesItsKeyInItsCallbackFiresOnce) {
    ClockRun run("2024-05-01 08:00:00");
    run.Init();
    const auto manager = TimeRefreshManager::Instance();
    const auto allocate = [&](int hour) {
        return manager->AllocateTimeRefresh(TimeRefreshType::Everyday,
                                            TimeRefreshUpdateType::Always, "daily", {hour});
    };
    int fired = 0;
    TimeRefresh::Ptr first = allocate(5);
    first->AddTimeOutCallback([&] {
        ++fired;
        // The key is freed and taken again while its first firing is still in progress.
        first->StopAndRemove();
        allocate(6)->AddTimeOutCallback([&] { ++fired; })->Start();
    });
    first->Start();
    StepFrames(10, 1.5f);
    // A new key would fire at once, as the first schedule did. Its replacement has to count the
    // day as served, so the next due time is 2 May at 06:00.
    EXPECT_EQ(fired, 1);

    manager->Clear();
    EXPECT_EQ(allocate(6)->targetDateTime(), DateTime(2024, 5, 2, 6));
}

}  // namespace
}  // namespace Orvane::TimeKit
