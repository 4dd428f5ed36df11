// Runs under ThreadSanitizer.
#include <array>
#include <condition_variable>
#include <future>
#include <latch>

#include <gmock/gmock.h>
#include <unistd.h>

#include "orvane/base/lifetime/on_scope_exit.h"
#include "orvane/core/logging/log_util.h"
#include "orvane/core/tasks/async_task.h"
#include "orvane/core/threads/main_thread_manager.h"
#include "orvane/core/threads/thread_manager.h"
#include "orvane/engine/routines/main_thread.h"
#include "orvane/engine/routines/workers.h"

#include "support/asleep.h"
#include "support/frames.h"
#include "support/log_capture.h"

namespace Orvane::TreadKit {
namespace {

using namespace Core;
using namespace Testing;
using testing::ElementsAre;
using testing::HasSubstr;

TEST(ThreadManager, APooledThreadIsStoppedByRequestAndJoined) {
    const auto manager = ThreadManager::Instance();
    // Plain variables are enough: hasCalled is written on the main thread, and hasEnded is read
    // only after the thread has been joined.
    bool hasEnded = false;
    bool hasCalled = false;
    const auto thread = manager->Allocate("Poller", [&](const std::stop_token& stop) {
        manager->CallInMain([&] { hasCalled = true; });
        std::mutex mutex;
        std::unique_lock lock(mutex);
        // The condition never holds and nobody notifies, so only a stop request ends the wait.
        std::condition_variable_any().wait(lock, stop, [] { return false; });
        hasEnded = true;
    });
    // While the name is pooled, asking for it again gives the same thread and the new action is
    // not taken.
    EXPECT_EQ(manager->Allocate("Poller", [] {}), thread);
    thread->Start();
    // Actions for the main thread run only as frames are stepped, so simply waiting here would
    // never see the call.
    ASSERT_TRUE(StepUntil([&] { return hasCalled; }));

    manager->DisposeThread("Poller");
    EXPECT_TRUE(hasEnded);
    // Disposing has freed the name, so this is a new thread that nobody has started.
    EXPECT_FALSE(manager->Allocate("Poller", [] {})->isStarted());
}

TEST(ThreadManager, TheSystemNamesAThreadByWholeCharacters) {
    // Linux keeps 15 bytes of a thread's name and a closing zero. The letter and four characters
    // of 3 bytes make 13; a fifth would make 16, so the name is cut before it.
    std::array<char, 16> seen{};
    const auto thread = ThreadManager::Instance()->Allocate(
        "a读取线程的名字", [&] { pthread_getname_np(pthread_self(), seen.data(), seen.size()); });
    thread->Start();
    thread->Stop();
    EXPECT_STREQ(seen.data(), "a读取线程");
}

// Blocks until a stop is requested. The mutex is local and the condition never holds, so nothing
// else can end it; an action that calls this ends only if its thread is disposed or stopped.
void AwaitStop(const std::stop_token& stop) {
    std::mutex mutex;
    std::unique_lock lock(mutex);
    std::condition_variable_any().wait(lock, stop, [] { return false; });
}

// Disposing the socket client on one thread while the app's end disposes all on another: the
// second caller must not return while the listener still uses the client.
TEST(ThreadManager, EveryDisposerButTheActionWaitsForTheActionsEnd) {
    const LogCapture log;
    const auto manager = ThreadManager::Instance();
    std::atomic<bool> isStopping = false;
    std::atomic<bool> isSecondCalling = false;
    std::atomic<bool> hasEnded = false;
    manager
        ->Allocate("Listener",
                   [&](const std::stop_token& stop) {
                       AwaitStop(stop);
                       isStopping = true;
                       isStopping.notify_all();
                       // Holds the action back until the test thread is about to dispose too, so
                       // that both callers meet it while it is still running.
                       isSecondCalling.wait(false);
                       // Its own dispose returns at once, and never waits for itself.
                       manager->DisposeThread("Listener");
                       // Gives a second caller that did not wait the time to come back too early
                       // and find hasEnded still false.
                       for (int i = 0; i < 1000; ++i) std::this_thread::yield();
                       hasEnded = true;
                   })
        ->Start();
    std::jthread ending([&] { manager->DisposeAllThread(); });
    // The action gets this far only once the other thread's dispose has asked it to stop, so the
    // call below is surely the second one.
    isStopping.wait(false);
    isSecondCalling = true;
    isSecondCalling.notify_all();
    manager->DisposeThread("Listener");
    EXPECT_TRUE(hasEnded);
    ending.join();
    EXPECT_THAT(log.errors(), testing::IsEmpty());
}

// Each action disposes the other, which then waits for it: neither may wait for the other's end,
// and a third thread closes the ring.
TEST(ThreadManager, ThreadsThatDisposeEachOtherBothComeBack) {
    const LogCapture log;
    const auto manager = ThreadManager::Instance();
    for (const int count : {2, 3}) {
        // No action disposes before all of them run; otherwise one might be gone before its
        // neighbour asks for it, and no ring would form.
        std::latch allRunning(count);
        std::atomic<int> returned = 0;
        for (int i = 0; i < count; ++i) {
            manager
                ->Allocate(Format("Ring{0}", i),
                           [&, i] {
                               allRunning.arrive_and_wait();
                               // With three threads, 0 disposes 1, 1 disposes 2 and 2 disposes 0.
                               manager->DisposeThread(Format("Ring{0}", (i + 1) % count));
                               ++returned;
                           })
                ->Start();
        }
        // The latch and the counter belong to this round, so all its threads must have ended
        // before the next one starts.
        manager->DisposeAllThread();
        EXPECT_EQ(returned, count);
    }
    EXPECT_THAT(log.errors(), testing::IsEmpty());
}

// One caller disposes a thread that ignores its token; meanwhile a new one of that name is pooled.
// A second caller disposes the name: it returns only once neither of them runs.
TEST(ThreadManager, ADisposerOfANameWaitsAlsoForTheThreadOfThatNameThatIsStopping) {
    const LogCapture log;
    const auto manager = ThreadManager::Instance();
    // The old thread does not look at its stop token and ends only when this promise is kept.
    std::promise<void> release;
    const auto old =
        manager->Allocate("Twice", [released = release.get_future()] { released.wait(); });
    old->Start();
    std::jthread first([&] { manager->DisposeThread("Twice"); });
    // Until the first disposer has taken the old thread out of the pool, the name still gives that
    // thread, so the loop asks until it gets another.
    std::shared_ptr<Thread> next;
    while ((next = manager->Allocate("Twice", [] {})) == old) std::this_thread::yield();
    next->Start();

    const pid_t disposer = ::gettid();
    std::atomic<bool> hasReturned = false;
    // Lets the old thread go only once the test thread sleeps inside its dispose, which shows that
    // it waits. The flag ends the loop should the dispose come back without sleeping.
    std::jthread releaser([&] {
        while (!hasReturned && !IsAsleep(disposer)) std::this_thread::yield();
        release.set_value();
    });
    manager->DisposeThread("Twice");
    hasReturned = true;
    // Both threads of that name have to be over by now, the one being stopped as well as its
    // successor.
    EXPECT_FALSE(old->isRunning());
    EXPECT_FALSE(next->isRunning());
    releaser.join();
    first.join();
    EXPECT_THAT(log.errors(), testing::IsEmpty());
}

TEST(ThreadManager, AnUnpooledThreadRunsBesideItsStarterUntilTheEnd) {
    const auto manager = ThreadManager::Instance();
    std::atomic<bool> hasEnded = false;
    manager
        ->Allocate([&](const std::stop_token& stop) {
            AwaitStop(stop);
            hasEnded = true;
        })
        ->Start();
    // Start has come back while the action still waits for its stop, so the two run side by side.
    EXPECT_FALSE(hasEnded);

    // One that ignores its token, let go of at once; it is let go of here too once it has ended.
    std::atomic<bool> isReleased = false;
    // A weak pointer shows whether the manager still holds the thread without keeping it alive.
    std::weak_ptr<Thread> watched;
    {
        const auto ignoring = manager->Allocate([&] { isReleased.wait(false); });
        watched = ignoring;
        ignoring->Start();
    }
    // The test has dropped its own pointer, so the thread exists only because the manager keeps it
    // while it runs.
    EXPECT_TRUE(watched.lock()->isRunning());
    isReleased = true;
    isReleased.notify_all();
    while (watched.lock()->isRunning()) std::this_thread::yield();
    // Allocating another is what makes the manager drop threads that have ended; after that nobody
    // holds this one.
    manager->Allocate([] {});
    EXPECT_TRUE(watched.expired());

    // Threads without a name are stopped and waited for as well.
    manager->DisposeAllThread();
    EXPECT_TRUE(hasEnded);
}

TEST(ThreadManager, ThreadsComeAndGoFromManyThreadsAtOnce) {
    const LogCapture log;
    const auto manager = ThreadManager::Instance();
    std::atomic<int> started = 0;
    std::atomic<int> ended = 0;
    // A third of the rounds fail at once, a third wait to be stopped and a third simply end. The
    // round is copied, since the action may outlive the loop pass that made it.
    const auto work = [&](int round) {
        return [&, round](const std::stop_token& stop) {
            ++started;
            // Counts the end even when the action throws, without which the two totals could not
            // match.
            const OnScopeExit end([&] { ++ended; });
            if (round % 3 == 0) throw Error("at once");
            if (round % 3 == 1) AwaitStop(stop);
        };
    };
    {
        std::vector<std::jthread> users;
        for (int user = 0; user < 4; ++user) {
            users.emplace_back([&, user] {
                for (int round = 0; round < 50; ++round) {
                    // Four users share five names, so they often get, start and dispose one
                    // another's threads.
                    const auto name = Format("T{0}", (user + round) % 5);
                    try {
                        manager->Allocate(name, work(round))->Start();
                    } catch (const InvalidOperationError&) {
                        // Another user's thread of that name.
                    }
                    manager->Allocate(work(round))->Start();
                    manager->CallInMain([] {});
                    if (round % 2) manager->DisposeThread(name);
                    if (round % 10 == user) manager->DisposeAllThread();
                }
            });
        }
    }
    // The users have been joined, but threads waiting for a stop may still run and refer to the
    // counters, so they must end before the totals are compared.
    manager->DisposeAllThread();
    EXPECT_EQ(ended, started);
    EXPECT_GT(started, 0);
}

TEST(ThreadManager, AFailingActionCostsOnlyItself) {
    const LogCapture log;
    const auto manager = ThreadManager::Instance();
    std::vector<int> frames;
    const auto note = [&] { frames.push_back(Clock::frame()); };
    manager->CallInMain([] { throw Error("first"); });
    // An action queued by another action runs a frame later, which gives the 2 among the frames
    // noted below.
    manager->CallInMain([&] { manager->CallInMain(note); });
    manager->DoActionInNewThread(note);
    StepFrames(3);
    EXPECT_THAT(frames, ElementsAre(1, 2));
    // The error is logged under the manager's name, and the actions queued after it still run.
    EXPECT_THAT(log.errors(), ElementsAre("ThreadManager: first"));
}

TEST(MainThreadManager, TimesAreGameTimeSinceStart) {
    std::string calls;
    // Three seconds pass first, so the times 1 and 2 below are already over while 5 is still two
    // seconds ahead.
    StepFrames(3, 1);
    MainThreadManager::Run([&] { calls += "five "; }, 5);
    MainThreadManager::Run([] { throw Error("late"); }, 1);
    MainThreadManager::Run([&] { calls += "past "; }, 2);
    MainThreadManager::Run([&] { calls += "now "; });
    StepFrames(1, 1);
    // Untimed actions come first, then those that are due. The one for 1 s throws between them
    // without stopping the one for 2 s.
    EXPECT_EQ(calls, "now past ");
    StepFrames(1, 1);
    EXPECT_EQ(calls, "now past five ");
}

TEST(MainThreadManager, TakesActionsFromAnyThreadInTheOrderPosted) {
    const auto threads = ThreadManager::Instance();
    MainThreadManager::Instance();
    constexpr int posterCount = 3;
    constexpr int count = 100;
    // The posted actions fill these lists on the main thread, not on the posters, so they need no
    // lock.
    std::vector<std::vector<int>> untimed(posterCount);
    int timed = 0;
    {
        std::vector<std::jthread> posters;
        for (int poster = 0; poster < posterCount; ++poster) {
            posters.emplace_back([&, poster] {
                auto& mine = untimed[poster];
                for (int i = 0; i < count; ++i) {
                    MainThreadManager::Run([&, i] { mine.push_back(i); });
                    MainThreadManager::Run([&] { ++timed; }, 0.5f);
                    threads->CallInMain([&] { ++timed; });
                }
            });
        }
    }
    // One step of 1 s passes the time of 0.5 s, so timed and untimed actions are all due in this
    // frame.
    StepFrames(1, 1);
    for (const auto& mine : untimed) {
        ASSERT_EQ(mine.size(), count);
        // Order holds for each poster by itself; between posters none is promised.
        EXPECT_TRUE(std::ranges::is_sorted(mine));
    }
    // Two of the three posts in each pass count here: 2 * 3 * 100 = 600.
    EXPECT_EQ(timed, 2 * posterCount * count);
}

TEST(AsyncExcuter, ReportsErrorsButNotCancellation) {
    std::string calls;
    const auto run = [&](const Action<>& action) {
        const auto task = AsyncExcuter::AsyncExecut(action, [&] { calls += "back "; });
        EXPECT_TRUE(StepUntil([&] { return task.IsDone(); }));
        // An error in the work is thrown again here, on the thread that asks for the result.
        task.Get();
    };
    run([&] { calls += "work "; });
    EXPECT_THROW(run([] { throw RangeError("far"); }), RangeError);
    AsyncExcuter::Dispose();
    // After the dispose neither work nor callback runs, yet the task is done and its result raises
    // nothing.
    run([&] { calls += "never "; });
    EXPECT_EQ(calls, "work back ");
}

// The work is done, and its end waits for the main thread, when another thread disposes.
TEST(AsyncExcuter, ACallbackStillToComeIsSkippedByADisposeFromAnyThread) {
    bool hasCalledBack = false;
    const auto task = AsyncExcuter::AsyncExecut([] {}, [&] { hasCalledBack = true; });
    // Waits for the work alone. No frame has been stepped, so the callback is still to come when
    // the other thread disposes.
    Workers::Join();
    // Joined at once, so the dispose is complete before a frame can run the callback.
    std::jthread([] { AsyncExcuter::Dispose(); }).join();
    EXPECT_TRUE(StepUntil([&] { return task.IsDone(); }));
    EXPECT_NO_THROW(task.Get());
    EXPECT_FALSE(hasCalledBack);
}

TEST(AsyncExcuter, StartsFromAnyThreadAndEndsOnTheMainThread) {
    constexpr int threadCount = 4;
    constexpr int taskCount = 25;
    std::atomic<int> worked = 0;
    std::atomic<int> offMain = 0;
    int calledBack = 0;
    int continued = 0;
    const auto onMain = [&](int& count) {
        // A call off the main thread adds 1000 instead of 1, so a single one spoils the total.
        return [&] { count += MainThread::isCurrent() ? 1 : 1000; };
    };
    {
        std::vector<std::jthread> starters;
        for (int i = 0; i < threadCount; ++i) {
            starters.emplace_back([&] {
                for (int task = 0; task < taskCount; ++task) {
                    const auto running = AsyncExcuter::AsyncExecut(
                        [&] {
                            ++worked;
                            if (!MainThread::isCurrent()) ++offMain;
                        },
                        onMain(calledBack));
                    // Added while the task may still be running; the one below is added after its
                    // end. Both must be called, which makes 2 * 4 * 25 = 200.
                    running.Then(onMain(continued));
                    while (!running.IsDone()) std::this_thread::yield();
                    running.Get();
                    running.Then(onMain(continued));  // After the end, too.
                }
            });
        }
        // The starters wait for tasks whose ends need the main thread, so frames have to be
        // stepped while they are still running, before the block joins them.
        EXPECT_TRUE(StepUntil([&] { return continued == 2 * threadCount * taskCount; }));
    }
    EXPECT_EQ(worked, threadCount * taskCount);
    // Not one piece of work ran on the main thread.
    EXPECT_EQ(offMain, worked);
    EXPECT_EQ(calledBack, threadCount * taskCount);
}

TEST(AsyncTask, RunsItsStepsInOrderUntilOneIsCancelled) {
    const LogCapture log;
    LogUtil::Open();
    const auto task = AsyncTask::CreateAsyncTask();
    // Each step lasts 1 s and watches the task's token, so a cancel ends the step under way.
    const auto wait = [token = task->Token()] { return Delay(1, token); };
    const auto running = task->AddStep("a", wait).AddStep("b", wait).AddStep("c", wait).Run();
    // Step a ends after two frames of 0.5 s and b starts in frame 2, as the log shows; after the
    // third frame b is half done.
    StepFrames(3, 0.5f);
    task->Cancel();
    // The cancel reaches the waiting step within this frame; c never starts and so is missing from
    // the log.
    StepFrames();
    EXPECT_THROW(running.Get(), CancelledError);
    EXPECT_THAT(log.lines(),
                ElementsAre(HasSubstr("[0]当前执行的步骤：a"), HasSubstr("[2]当前执行的步骤：b")));
}

}  // namespace
}  // namespace Orvane::TreadKit
