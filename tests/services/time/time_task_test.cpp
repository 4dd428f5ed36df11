/*
 * Drives timer tasks with hand-stepped frames and checks which listeners are told, in what order,
 * and how the task is left. Listeners append words to one shared string, the test steps frames of
 * a known length and then compares the string, so a missing, repeated or misplaced call shows.
 * Other tests let listeners operate on the very task that is telling them, where a nested call
 * could recurse or undo the outer one. The rest covers the pass over all tasks, the clocks a task
 * can follow, and runs of many hours.
 */
#include "orvane/services/time/time_task.h"

#include <functional>
#include <optional>
#include <tuple>

#include <gmock/gmock.h>

#include "orvane/services/time/time_manager.h"

#include "support/frames.h"
#include "support/log_capture.h"

namespace Orvane::TimeKit {
namespace {

using namespace Testing;

// A test that compares it relies on its being empty when the test starts.
std::string calls;

Action<> Note(std::string word) {
    return [word] { calls += word + " "; };
}

TEST(TimeTask, TellsItsListenersInOrder) {
    // The second argument of 1.5 still gives a single period: "all" follows the first "end".
    const auto task = TimeTask::Allocate(1.0f, 1.5f);
    task->AddStartListener(Note("start"))
        ->AddEndListener(Note("end"))
        ->AddInterval(Note("interval"));
    task->AddAllCountEndListener(Note("all"))->AddResetListener(Note("reset"));
    // The time counts down: in frames of 0.5 s this reports 1, then 0.5, and the period ends
    // without a 0 being reported.
    task->AddRunningListener(
        [](TimeTask& running) { calls += Format("{0} ", running.currentTime()); });
    task->onStop.Add(Note("stop"));
    task->Start();
    StepFrames(4, 0.5f);
    EXPECT_EQ(std::exchange(calls, ""), "start 1 interval 0.5 end interval all reset stop ");

    // The string was emptied above, so this run is compared alone: of the listeners, just the one
    // for reset is told a second time.
    task->Start();
    StepFrames(4, 0.5f);
    EXPECT_EQ(calls, "reset ");
}

TEST(TimeTask, RepeatsOncePerPeriodWithoutBeingHeldAndCanStopItself) {
    TimeTask::Allocate(1, 3)->AddEndListener(Note("a"))->AddAllCountEndListener(Note("A"))->Start();
    // A count of -1 repeats until stopped. Just a raw pointer is kept, so the running task has to
    // live without a handle in the test.
    auto* endless = TimeTask::Allocate(1, -1)->AddEndListener(Note("b"))->Start().get();
    endless->AddEndListener([endless] {
        if (Clock::frame() == 4) endless->Stop();
    });
    StepFrames(6, 1);
    // Frames 1 and 2 give "a b", frame 3 gives "a A b" as the third period is the last, and frame
    // 4 gives one more "b" before the endless task stops itself.
    EXPECT_EQ(calls, "a b a b a A b b ");
    EXPECT_EQ(TimeTask::GetTimeTaskByKey(""), nullptr);

    const auto stopping = TimeTask::Allocate(1)->Start();
    stopping->onStop.Add([&] {
        calls += "stopped ";
        stopping->Stop();
    });
    stopping->Stop();
    // Had the nested Stop told the listener again, "stopped" would stand twice and this ending
    // would not match.
    EXPECT_THAT(calls, testing::EndsWith("b b stopped "));
}

TEST(TimeTask, AnEndListenerMayStartItAgain) {
    const auto task = TimeTask::Allocate(1)->AddAllCountEndListener(Note("all"));
    task->AddEndListener([&] {
        calls += "end ";
        // Restarting in frames 1 and 2 withholds "all"; in frame 3 the period is left to end, and
        // "all" follows the third "end".
        if (Clock::frame() < 3) task->Restart();
    });
    task->Start();
    StepFrames(5, 1);
    EXPECT_EQ(calls, "end end end all ");
    EXPECT_FALSE(task->isActive());
}

TEST(TimeTask, EndsAsItsListenersLeftIt) {
    // A reset listener that stops the task, at an explicit stop and at the end of a period.
    for (const int repeatCount : {1, 2, -1}) {
        const auto task = TimeTask::Allocate(1, repeatCount);
        // With a count of -1 the periods never run out, so there it is this Stop that ends the
        // task.
        task->AddResetListener([&] { task->Stop(); })->Start();
        task->onStop.Add(Note("stop"));
        StepFrames(3, 1);
        EXPECT_FALSE(task->isActive());
        task->onStop.Add(Note("again"));
        // Stopping a stopped task still tells a listener added since, but not the earlier one
        // again, so each count yields "stop again ".
        task->Stop();
    }
    EXPECT_EQ(std::exchange(calls, ""), "stop again stop again stop again ");

    const auto restarted = TimeTask::Allocate(1)->AddEndListener(Note("end"));
    restarted->AddAllCountEndListener([&, again = true]() mutable {
        // The flag lets just the first finish restart the task, so "end" is heard in frames 1 and
        // 2.
        if (std::exchange(again, false)) restarted->Restart();
    });
    const auto paused = TimeTask::Allocate(1, -1)->AddEndListener(Note("paused"));
    paused->AddEndListener([&] { paused->Pause(); });
    const auto stopped = TimeTask::Allocate(1);
    // A start from within the stop has to outlast that stop: "added" is heard in frame 1.
    stopped->onStop.Add([&] { stopped->AddEndListener(Note("added"))->Start(); });
    for (const auto& task : {restarted, paused, stopped}) task->Start();
    stopped->Stop();
    StepFrames(4, 1);
    EXPECT_EQ(calls, "end paused added end ");
    EXPECT_FALSE(paused->isActive());
    // Paused by its end listener, the task is not rewound to 1 for a next period.
    EXPECT_EQ(paused->currentTime(), 0);
}

TEST(TimeTask, AListenerThatRepeatsItsCallIsNotToldAgain) {
    const auto task = TimeTask::Allocate(1);
    // These listeners repeat the call that told them, with no condition, so if a nested call told
    // them again the recursion would not end.
    task->AddStartListener([&] { task->Start(); })->AddPauseListener([&] { task->Pause(); });
    task->AddUnPauseListener([&] { task->UnPause(); })->AddResetListener([&] { task->Reset(); });
    task->onRestart.Add([&] { task->Restart(); });
    for (auto* event :
         {&task->onStart, &task->onPause, &task->onUnPause, &task->onReset, &task->onRestart}) {
        event->Add([&calls = calls] { calls += "."; });
    }
    // One dot each for start, pause and unpause, one for the restart and two for resets: 3 + 1 + 2
    // = 6.
    task->Start();
    task->Pause();
    task->UnPause();
    task->Restart();
    // The restart that a restart listener asks for resets the task once more.
    EXPECT_EQ(calls, "......");
    EXPECT_TRUE(task->isActive());
}

TEST(TimeTask, EachOperationFromEachListenerHolds) {
    using Listen = std::function<void(TimeTask&, Action<>)>;
    // All kinds are brought to a plain Action<>. The update event passes the task along, so its
    // entry drops that argument.
    const std::vector<std::pair<const char*, Listen>> listeners = {
        {"start", [](TimeTask& task, Action<> act) { task.AddStartListener(act); }},
        {"pause", [](TimeTask& task, Action<> act) { task.AddPauseListener(act); }},
        {"unpause", [](TimeTask& task, Action<> act) { task.AddUnPauseListener(act); }},
        {"update",
         [](TimeTask& task, Action<> act) { task.onUpdate.Add([act](TimeTask&) { act(); }); }},
        {"interval", [](TimeTask& task, Action<> act) { task.AddInterval(act); }},
        {"end", [](TimeTask& task, Action<> act) { task.AddEndListener(act); }},
        {"reset", [](TimeTask& task, Action<> act) { task.AddResetListener(act); }},
        {"restart", [](TimeTask& task, Action<> act) { task.onRestart.Add(act); }},
        {"all", [](TimeTask& task, Action<> act) { task.AddAllCountEndListener(act); }},
        {"stop", [](TimeTask& task, Action<> act) { task.onStop.Add(act); }},
    };
    // What the task's activity is right after the call that told the listener; none for Reset,
    // which leaves it as it was.
    const std::vector<std::tuple<const char*, std::function<void(TimeTask&)>, std::optional<bool>>>
        operations = {
            {"Start", [](TimeTask& task) { task.Start(); }, true},
            {"UnPause", [](TimeTask& task) { task.UnPause(); }, true},
            {"Restart", [](TimeTask& task) { task.Restart(); }, true},
            {"Pause", [](TimeTask& task) { task.Pause(); }, false},
            {"Stop", [](TimeTask& task) { task.Stop(); }, false},
            {"SetActive", [](TimeTask& task) { task.SetActive(false); }, false},
            {"KillAll", [](TimeTask&) { TimeTask::KillAll(); }, false},
            {"Reset", [](TimeTask& task) { task.Reset(); }, std::nullopt},
        };
    for (const auto& [listenerName, listen] : listeners) {
        for (const auto& [operationName, operate, isActiveAfter] : operations) {
            SCOPED_TRACE(Format("{0} listener, {1}", listenerName, operationName));
            // Two periods, so that the end of the first repeats it.
            const auto task = TimeTask::Allocate(1, 2);
            bool acted = false;
            listen(*task, [&] {
                // Acts on the first telling only, since the operation or the Stop further down may
                // tell the same listener again.
                if (!std::exchange(acted, true)) operate(*task);
            });
            // The four frames of 0.5 s cover both periods. No step calls Restart, so the restart
            // listener depends on the task repeating.
            const std::vector<Action<>> steps = {
                [&] { task->Start(); },      [&] { task->Pause(); },
                [&] { task->UnPause(); },    [] { StepFrames(1, 0.5f); },
                [] { StepFrames(1, 0.5f); }, [] { StepFrames(1, 0.5f); },
                [] { StepFrames(1, 0.5f); },
            };
            // Ends with the step in which the listener acted, so the activity checked next is what
            // that call left, untouched by later steps.
            for (std::size_t step = 0; step < steps.size() && !acted; ++step) steps[step]();
            ASSERT_TRUE(acted);
            if (isActiveAfter) EXPECT_EQ(task->isActive(), *isActiveAfter);
            // The listener refers to locals of this round, so the task must be over before they
            // go.
            task->Stop();
            TimeTask::KillAll();
            StepFrames();
        }
    }
}

TEST(TimeTask, APassSkipsWhatLeftAndDefersWhatJoined) {
    const LogCapture log;
    TimeTask::Allocate(0)
        ->AddEndListener([] {
            // This task starts first and the pass keeps that order, so both doomed tasks are gone
            // before their turn. The task added here waits for the next frame, and the throw does
            // not keep "last" from being heard.
            TimeTask::KillAll("doomed");
            TimeTask::Allocate(0)->AddEndListener(Note("joined"))->Start();
            throw Error("broken");
        })
        ->Start();
    TimeTask::Allocate(0)->SetKey("doomed")->AddEndListener(Note("x"))->Start();
    TimeTask::Allocate(0)->SetKey("doomed")->AddEndListener(Note("y"))->Start();
    // The predicate counts even though it is set after the start: it already holds in the first
    // frame, so "z" is never heard.
    TimeTask::Allocate(0)->AddEndListener(Note("z"))->Start()->SetStopPredicate(
        [] { return true; });
    TimeTask::Allocate(0)->AddEndListener(Note("last"))->Start();
    StepFrames();
    EXPECT_EQ(calls, "last ");
    StepFrames();
    EXPECT_EQ(calls, "last joined ");
    EXPECT_THAT(log.errors(), testing::ElementsAre("A timer: broken"));
}

TEST(TimeTask, FollowsTheTimeScaleTheFocusAndTheNetworkClockAsAsked) {
    Clock::AdvanceRealTimeByHand();
    // At a scale of 0 the one-second frame moves the unscaled task from 10 to 9 and leaves the
    // scaled one at 10.
    Clock::SetTimeScale(0);
    const auto scaled = TimeTask::Allocate(10)->SetFocusReset(true)->Start();
    const auto unscaled = TimeTask::Allocate(10)->SetIgnoreTimeScale(true)->Start();
    const auto counted = TimeTask::Allocate(1, 60)->SetFocusReset(true)->Start();
    const auto waiting = TimeTask::Allocate(1, 1, true)->Start();
    StepFrames(1, 1);
    TimeTask::OnApplicationFocus(false);
    // Time out of focus counts for the tasks that asked for it: 10 - 5.7 = 4.3, and five whole
    // periods bring 60 down to 55. The unscaled task did not ask and stays at 9.
    Clock::AdvanceRealTimeByHand(5.7);
    TimeTask::OnApplicationFocus(true);
    // Focus gained twice in a row must not take the 5.7 s off again.
    TimeTask::OnApplicationFocus(true);
    EXPECT_NEAR(scaled->currentTime(), 4.3f, 1e-4);
    EXPECT_EQ(unscaled->currentTime(), 9);
    EXPECT_EQ(counted->LeftCount(), 55);

    TimeTask::ActiveWaitTimeTask();
    EXPECT_FALSE(waiting->isActive());
    TimeManager::Instance()->SetIsGetNetTime(true);
    TimeTask::ActiveWaitTimeTask();
    EXPECT_TRUE(waiting->isActive());
}

// Floats near 36000 are 0.0039 apart, so taking a frame of 0.0167 s off such a value would really
// take off 0.0156, and the end would drift by thousands of frames.
TEST(TimeTask, AnHoursLongTaskEndsInTheFrameInWhichItsTimeIsUp) {
    struct Case {
        float frame;
        float timeScale;
        float hours;
        bool isUnscaled;
        // The task's seconds times frames per second, divided by the scale unless unscaled: 36000
        // * 60 / 100 = 21600.
        int endFrame;
    };
    // Over hours a frame of 1/60 s is counted as 0.0166666675 s, which the ends allow for.
    const Case cases[] = {
        {1.0f / 60, 100, 10, true, 2'160'000},
        {1.0f / 60, 100, 1, true, 216'000},
        {1.0f / 60, 100, 10, false, 21'600},
        {1.0f / 30, 1, 1, false, 108'000},
    };
    std::vector<int> ends(std::size(cases));
    // The first three cases share a frame length, so they are stepped together once the third has
    // started. Cases grouped this way must be neighbours and share a time scale, since the last
    // one set applies to all.
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        const auto& [frame, timeScale, hours, isUnscaled, endFrame] = cases[i];
        const int start = Clock::frame();
        TimeTask::Allocate(hours * 3600)
            ->SetIgnoreTimeScale(isUnscaled)
            ->AddEndListener([&ends, i, start] { ends[i] = Clock::frame() - start; })
            ->Start();
        Clock::SetTimeScale(timeScale);
        // Scaled as the time manager scales it, so that a frame takes few physics steps.
        Clock::SetPhysicsStep(0.02f * timeScale);
        // Tasks of one frame length and scale run side by side.
        if (i + 1 < std::size(cases) && cases[i + 1].frame == frame) continue;
        while (TimeTask::GetTimeTaskByKey("")) StepFrames(1, frame);
    }
    for (std::size_t i = 0; i < std::size(cases); ++i) EXPECT_EQ(ends[i], cases[i].endFrame) << i;
}

}  // namespace
}  // namespace Orvane::TimeKit
