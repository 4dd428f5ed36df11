// Runs under ThreadSanitizer.
#include <algorithm>
#include <array>
#include <future>
#include <limits>
#include <thread>

#include <gmock/gmock.h>
#include <unistd.h>

#include "orvane/engine/routines/workers.h"
#include "orvane/engine/scene/scene_object.h"

#include "support/asleep.h"
#include "support/frames.h"
#include "support/log_capture.h"

namespace Orvane {
namespace {

using namespace Testing;
using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;

// Pins down in which frame a routine goes on after a wait, what ends it, and on which thread tasks
// and pool work run. Routines append the current frame number to marks, the test steps frames by
// hand and then compares the list, so marks must be empty and the frame count 0 when such a test
// begins. Start runs a routine up to its first real wait at once, in the frame of the call. Tasks
// are watched through their results, logged errors and the use count of a pointer that they hold.
std::vector<int> marks;

void Mark() {
    marks.push_back(Clock::frame());
}

Routine MarkEveryFrame() {
    for (;;) {
        Mark();
        co_yield nextFrame;
    }
}

Routine FailAfterAFrame() {
    co_yield nextFrame;
    throw Error("jammed");
}

// Stepped at 0.25 s a frame: a condition that is already true and an empty routine hold nothing
// up, so two marks fall in frame 0. One second ends in frame 4, the inner routine throws in frame
// 5, and the half second started there is seen to end in frame 8. The last condition throws in
// frame 10, the first above 9, and as nothing catches it the final Mark is not reached.
Routine WaitInEveryWay() {
    Mark();
    co_yield WaitUntil([] { return true; });
    co_yield Routine();
    Mark();
    co_yield WaitSeconds(1);
    Mark();
    try {
        co_yield FailAfterAFrame();
    } catch (const Error&) {
        Mark();
    }
    co_yield Delay(0.5f);
    Mark();
    co_yield WaitUntil([]() -> bool { return Clock::frame() > 9 ? throw Error("stuck") : false; });
    Mark();
}

TEST(Routine, WaitsAsAskedAndRaisesErrorsAtTheYield) {
    const LogCapture log;
    const auto handle = Scheduler::Start(WaitInEveryWay());
    StepFrames(12, 0.25f);
    // The delay's own routine is younger, so its end is seen a frame later.
    EXPECT_THAT(marks, ElementsAre(0, 0, 4, 5, 8));
    EXPECT_TRUE(handle.IsDone());
    EXPECT_THAT(log.errors(), ElementsAre(AllOf(HasSubstr("WaitInEveryWay"), HasSubstr("stuck"))));
}

// Comparisons with NaN are false, so a wait written as now >= end would never finish. From frame 0
// the two waits end in frames 1 and 2; the delay ends in 3 and is seen in 4.
Routine WaitNoNumber() {
    constexpr auto noNumber = std::numeric_limits<float>::quiet_NaN();
    co_yield WaitSeconds(noNumber);
    Mark();
    co_yield WaitUnscaledSeconds(noNumber);
    Mark();
    co_yield Delay(noNumber);
    Mark();
}

TEST(Routine, AWaitOfNoNumberOfSecondsEndsInTheNextFrame) {
    Scheduler::Start(WaitNoNumber());
    StepFrames(5);
    // The delay's own routine is younger, so its end is seen a frame later.
    EXPECT_THAT(marks, ElementsAre(1, 2, 4));
}

Routine HandOver(const RoutineHandle* own) {
    co_yield nextFrame;
    // A kill from inside does not cut the running step short: the routine goes on to its next
    // yield, so the line below still starts the other one. The handle belongs to the outer Nest,
    // whose end takes this inner routine along.
    own->Kill();
    Scheduler::Start(MarkEveryFrame());
    co_yield WaitUntil([] { return true; });
    ADD_FAILURE() << "went on after it was killed";
}

Routine Nest(Routine inner) {
    co_yield std::move(inner);
}

TEST(Routine, MayKillItselfAndStartOthersWhichStepOncePerFrame) {
    RoutineHandle handle;
    Scheduler::Start(handle, Nest(HandOver(&handle)));
    StepFrames(3);
    EXPECT_THAT(marks, ElementsAre(1, 2, 3));
}

TEST(Routine, PausesInPlaceAndIsKilledByItsKeys) {
    const auto handle = Scheduler::Start(MarkEveryFrame(), {.layer = 3, .tag = "a"});
    StepFrames();
    // Frames 0 and 1 are marked by now, and 2 and 3 pass in the pause. The kill for tag b misses
    // although the layer fits, as both keys must match, so frame 4 is marked before the tag alone
    // ends it.
    handle.SetPaused(true);
    StepFrames(2);
    handle.SetPaused(false);
    Scheduler::KillAll({.layer = 3, .tag = "b"});
    StepFrames();
    Scheduler::KillAll({.tag = "a"});
    StepFrames();
    EXPECT_THAT(marks, ElementsAre(0, 1, 4));
}

template <std::size_t size>
Routine HoldFor(int frames, int id) {
    // Lives across the yields and so in the coroutine frame, whose size it sets. As ids differ, a
    // write from another routine shows up as a wrong count.
    std::array<int, size> locals;
    locals.fill(id);
    for (int i = 0; i < frames; ++i) co_yield nextFrame;
    if (std::ranges::count(locals, id) != size)
        ADD_FAILURE() << "frame " << id << " was overwritten";
    Mark();
}

TEST(Routine, FramesOfEverySizeKeepTheirLocalsWhileOthersComeAndGo) {
    // Small and large frames, some beyond what is pooled, ending at different times so that
    // later ones reuse the room of earlier ones.
    int id = 0;
    for (int round = 0; round < 3; ++round) {
        for (int i = 0; i < 50; ++i) {
            Scheduler::Start(HoldFor<1>(i % 3, ++id));
            Scheduler::Start(HoldFor<20>(i % 5, ++id));
            Scheduler::Start(HoldFor<90>(i % 4, ++id));
            Scheduler::Start(HoldFor<400>(i % 2, ++id));
        }
        // Shorter than the longest wait of 4 frames, so routines of one round still wait when the
        // next round starts. Six frames follow the last start, enough for all 600 to mark once.
        StepFrames(2);
    }
    StepFrames(4);
    EXPECT_EQ(marks.size(), id);
}

struct Worker : Component {
    Routine Loop() {
        for (;; ++steps) co_yield nextFrame;
    }
    Task<int> Compute() {
        co_await Delay(1);
        co_return ++steps;
    }
    int steps = 0;
};

TEST(Routine, AMethodEndsWithItsObjectWhoeverStartedIt) {
    auto& worker = SceneObject::Create("Worker").AddComponent<Worker>();
    const auto direct = Scheduler::Start(worker.Loop());
    const auto nested = Scheduler::Start(Nest(worker.Loop()));
    const auto task = worker.Compute();
    Destroy(worker);
    // 1.5 s pass, more than the 1 s that Compute waits for, and Loop has no end of its own, so the
    // results below can come only from the object's end.
    StepFrames(3, 0.5f);
    EXPECT_TRUE(direct.IsDone());
    EXPECT_TRUE(nested.IsDone());
    EXPECT_THROW(task.Get(), CancelledError);
}

// The first call gives 2 if it ran off the main thread, and the catch adds 1 if the task went on
// there on the main thread, which makes 3. A result of 0 means that the error was lost or caught
// elsewhere.
Task<int> AddOnAWorker(std::thread::id main) {
    const int sum =
        co_await Workers::Run([main] { return std::this_thread::get_id() == main ? 0 : 2; });
    try {
        co_await Workers::Run([] { throw RangeError("far"); });
    } catch (const RangeError&) {
        co_return std::this_thread::get_id() == main ? sum + 1 : 0;
    }
    co_return 0;
}

TEST(Task, BringsAWorkersResultAndErrorBackToTheMainThread) {
    const auto task = AddOnAWorker(std::this_thread::get_id());
    ASSERT_TRUE(StepUntil([&] { return task.IsDone(); }));
    EXPECT_EQ(task.Get(), 3);
}

// held is taken by value and so lives in the coroutine's frame: one suspended task brings the use
// count to 2, and freeing the frame brings it back to 1.
Task<> HoldUntil(Task<> awaited, std::shared_ptr<int> held) {
    co_await awaited;
    throw Error("unseen");
}

TEST(Task, NeitherLeaksWhenAbandonedNorLosesAnError) {
    const LogCapture log;
    const auto held = std::make_shared<int>();
    {
        const TaskSource<> source;
        HoldUntil(source.task(), held);
        EXPECT_EQ(held.use_count(), 2);
    }
    EXPECT_EQ(held.use_count(), 1);

    std::stop_source stop;
    HoldUntil(Delay(5, stop.get_token()), held);
    HoldUntil(Delay(0), held);
    // The cancelled delay keeps the first task from reaching its throw, while the one of 0 seconds
    // lets the second get there. Nobody holds that task, so its error goes to the log as the one
    // entry.
    stop.request_stop();
    StepFrames();
    EXPECT_EQ(held.use_count(), 1);
    EXPECT_THAT(log.errors(), ElementsAre(HasSubstr("unseen")));
}

TEST(Workers, TakeWorkFromAnyThreadAndAreJoinedWithWhatItPosts) {
    constexpr int posterCount = 3;
    constexpr int count = 50;
    std::atomic<int> done = 0;
    {
        std::vector<std::jthread> posters;
        for (int poster = 0; poster < posterCount; ++poster) {
            posters.emplace_back([&] {
                for (int i = 0; i < count; ++i) {
                    Workers::Post([&] {
                        // 3 posters with 50 jobs, and one more job inside each, make 300 counts.
                        // The last Join must cover the inner jobs too, as they write to done on
                        // this stack.
                        Workers::Post([&] { ++done; });
                        ++done;
                    });
                }
            });
        }
        Workers::Join();  // While they post.
    }
    Workers::Join();
    EXPECT_EQ(done, 2 * posterCount * count);
}

// Two joiners at once, as the engine's end and a subsystem's own: each returns only once the work
// has ended, also the one that finds the pool taken by the other.
TEST(Workers, EveryJoinerWaitsForTheWork) {
    std::promise<void> release;
    std::atomic<bool> hasEnded = false;
    Workers::Post([&, released = release.get_future()] {
        released.wait();
        hasEnded = true;
    });
    std::array<std::atomic<pid_t>, 2> joiners{};
    std::array<std::atomic<bool>, 2> sawTheEnd{};
    std::atomic<int> returned = 0;
    {
        std::vector<std::jthread> threads;
        for (std::size_t i = 0; i < joiners.size(); ++i) {
            threads.emplace_back([&, i] {
                joiners[i] = ::gettid();
                Workers::Join();
                sawTheEnd[i] = hasEnded.load();
                ++returned;
                returned.notify_all();
            });
        }
        // Released once both wait, unless one has come back first.
        while (returned == 0 && !std::ranges::all_of(joiners, [](const auto& joiner) {
                   return joiner != 0 && IsAsleep(joiner);
               })) {
            std::this_thread::yield();
        }
        // Had the work been let go earlier, a Join that returns too soon could still find hasEnded
        // set.
        release.set_value();
    }
    EXPECT_TRUE(sawTheEnd[0]);
    EXPECT_TRUE(sawTheEnd[1]);
}

// It would wait for itself, or for a joiner that waits for it.
TEST(Workers, AWorkerCannotWaitForTheWorkers) {
    std::promise<std::string> heard;
    Workers::Post([&] {
        try {
            Workers::Join();
            heard.set_value("joined");
        } catch (const InvalidOperationError& error) {
            heard.set_value(error.what());
        }
    });
    EXPECT_EQ(heard.get_future().get(), "A worker cannot wait for the workers");
    // The worker may still be inside set_value when the future is ready, so heard must not go
    // before the job has ended.
    Workers::Join();
}

Task<bool> GoesOnOnTheMainThread(Task<> awaited) {
    co_await awaited;
    co_return MainThread::isCurrent();
}

TEST(Task, IsAwaitedFromAnyThreadAndGoesOnOnTheMainThread) {
    const TaskSource<> pending;
    const TaskSource<> done;
    done.Complete();
    Task<bool> afterPending;
    Task<bool> afterDone;
    // The join lets this thread read both tasks without a race. The second awaits something
    // already complete and still is not done afterwards, since it goes on only when the main
    // thread steps.
    std::jthread([&] {
        afterPending = GoesOnOnTheMainThread(pending.task());
        afterDone = GoesOnOnTheMainThread(done.task());
    }).join();
    EXPECT_FALSE(afterDone.IsDone());

    pending.Complete();
    StepFrames();
    EXPECT_TRUE(afterPending.Get());
    EXPECT_TRUE(afterDone.Get());
}

}  // namespace
}  // namespace Orvane
