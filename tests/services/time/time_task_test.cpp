#include "orvane/services/time/time_task.h"

#include <gmock/gmock.h>

#include "orvane/services/time/time_manager.h"

#include "support/frames.h"
#include "support/log_capture.h"

namespace Orvane::TimeKit {
namespace {

using namespace Testing;

std::string calls;

Action<> Note(std::string word) {
    return [word] { calls += word + " "; };
}

TEST(TimeTask, TellsItsListenersInOrder) {
    const auto task = TimeTask::Allocate(1.0f, 1.5f);
    task->AddStartListener(Note("start"))
        ->AddEndListener(Note("end"))
        ->AddInterval(Note("interval"));
    task->AddAllCountEndListener(Note("all"))->AddResetListener(Note("reset"));
    task->AddRunningListener(
        [](TimeTask& running) { calls += Format("{0} ", running.currentTime()); });
    task->onStop.Add(Note("stop"));
    task->Start();
    StepFrames(4, 0.5f);
    EXPECT_EQ(std::exchange(calls, ""), "start 1 interval 0.5 end interval all reset stop ");

    task->Start();
    StepFrames(4, 0.5f);
    EXPECT_EQ(calls, "reset ");
}

TEST(TimeTask, RepeatsOncePerPeriodWithoutBeingHeldAndCanStopItself) {
    TimeTask::Allocate(1, 3)->AddEndListener(Note("a"))->AddAllCountEndListener(Note("A"))->Start();
    auto* endless = TimeTask::Allocate(1, -1)->AddEndListener(Note("b"))->Start().get();
    endless->AddEndListener([endless] {
        if (Clock::frame() == 4) endless->Stop();
    });
    StepFrames(6, 1);
    EXPECT_EQ(calls, "a b a b a A b b ");
    EXPECT_EQ(TimeTask::GetTimeTaskByKey(""), nullptr);

    const auto stopping = TimeTask::Allocate(1)->Start();
    stopping->onStop.Add([&] {
        calls += "stopped ";
        stopping->Stop();
    });
    stopping->Stop();
    EXPECT_THAT(calls, testing::EndsWith("b b stopped "));
}

TEST(TimeTask, AnEndListenerMayStartItAgain) {
    const auto task = TimeTask::Allocate(1)->AddAllCountEndListener(Note("all"));
    task->AddEndListener([&] {
        calls += "end ";
        if (Clock::frame() < 3) task->Restart();
    });
    task->Start();
    StepFrames(5, 1);
    EXPECT_EQ(calls, "end end end all ");
    EXPECT_FALSE(task->isActive());
}

TEST(TimeTask, APassSkipsWhatLeftAndDefersWhatJoined) {
    const LogCapture log;
    TimeTask::Allocate(0)
        ->AddEndListener([] {
            TimeTask::KillAll("doomed");
            TimeTask::Allocate(0)->AddEndListener(Note("joined"))->Start();
            throw Error("broken");
        })
        ->Start();
    TimeTask::Allocate(0)->SetKey("doomed")->AddEndListener(Note("x"))->Start();
    TimeTask::Allocate(0)->SetKey("doomed")->AddEndListener(Note("y"))->Start();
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
    Clock::SetTimeScale(0);
    const auto scaled = TimeTask::Allocate(10)->SetFocusReset(true)->Start();
    const auto unscaled = TimeTask::Allocate(10)->SetIgnoreTimeScale(true)->Start();
    const auto counted = TimeTask::Allocate(1, 60)->SetFocusReset(true)->Start();
    const auto waiting = TimeTask::Allocate(1, 1, true)->Start();
    StepFrames(1, 1);
    TimeTask::OnApplicationFocus(false);
    Clock::AdvanceRealTimeByHand(5.7);
    TimeTask::OnApplicationFocus(true);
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

}  // namespace
}  // namespace Orvane::TimeKit
