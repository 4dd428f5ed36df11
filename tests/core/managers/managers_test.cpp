// Runs under ThreadSanitizer.
#include <functional>
#include <latch>
#include <thread>

#include <gmock/gmock.h>

#include "orvane/core/logging/log_util.h"
#include "orvane/core/logging/measuring.h"
#include "orvane/core/managers/scene_singleton.h"
#include "orvane/core/managers/singleton.h"
#include "orvane/core/routines/awaitable.h"

#include "support/expect_error.h"
#include "support/frames.h"
#include "support/log_capture.h"
#include "support/memory_assets.h"

namespace Orvane::Core {
namespace {

using namespace Testing;
using AsyncKit::Awaitable;
using testing::ElementsAre;

// A manager living in the scene. Its described wind field can be set from a template, which shows
// whether one was used.
struct Weather : SceneSingleton<Weather> {
    // Asking for the instance during creation must give this very object, so it has to be known
    // before this call is made.
    void OnCreated() override { foundItself = Instance() == this; }
    void Dispose() override { ++disposals; }

    // Static, so the count can still be read after the object is destroyed. It also runs on across
    // tests in one process.
    static inline int disposals = 0;
    bool foundItself = false;
    int wind = 0;
    ORVANE_DESCRIBE(Weather, (Component), (wind));
};
ORVANE_REGISTER(Weather);

TEST(SceneSingleton, IsMadeBareOnceAndNeverAgain) {
    const auto weather = Weather::Instance();
    EXPECT_EQ(weather->name(), "Weather.prefab");
    EXPECT_TRUE(weather->foundItself);

    DestroyImmediately(weather->sceneObject());
    EXPECT_EQ(Weather::disposals, 1);
    // After destruction the old handle comes back, equal to the first and now empty, and no second
    // manager is made.
    EXPECT_EQ(Weather::Instance(), weather);
    EXPECT_FALSE(Weather::Instance());
}

TEST(SceneSingleton, ATemplateWithoutTheManagerFailsAndIsTriedAgain) {
    // Static, so the loader can read it without a capture and sees the new text on its next call.
    static std::string json = "{}";
    ManagerSeams::Get().loadTemplate = [](const std::string&) {
        return &MemoryAssets().Instantiate(json);
    };
    // The failure is not remembered: the next request loads the template again and finds the
    // component.
    EXPECT_ERROR(Weather::Instance(), MissingKeyError, "Weather.prefab");
    json = R"({"components": {"Weather": {"wind": 4}}})";
    EXPECT_EQ(Weather::Instance()->wind, 4);
}

// The private constructor is open to Orvane::Access alone, and that is how the singleton can build
// it.
class Hidden {
    friend struct Orvane::Access;
    Hidden() = default;
};
struct Open {};

TEST(SingletonProperty, NeedsAHiddenConstructorAndStartsAfreshAfterDispose) {
    const auto first = SingletonProperty<Hidden>::Instance();
    EXPECT_EQ(SingletonProperty<Hidden>::Instance(), first);
    SingletonProperty<Hidden>::Dispose();
    EXPECT_NE(SingletonProperty<Hidden>::Instance(), first);
    // A type with a public constructor still compiles here and is refused when the instance is
    // asked for.
    EXPECT_ERROR(SingletonProperty<Open>::Instance(), InvalidOperationError,
                 "Non-Public Constructor() not found! in Orvane.Core.Open");
}

/// Stops its worker as it ends, and the worker's last act asks for the instance.
class Served {
    friend struct Orvane::Access;
    Served() = default;

public:
    ~Served() {
        // The temporary thread is joined at the end of this statement, so the destructor waits for
        // the worker's request. Were it run under the lock that Instance takes, each would wait
        // for the other forever.
        std::jthread([] { SingletonProperty<Served>::Instance(); });
    }
};

TEST(SingletonProperty, TheOldOneEndsOutsideTheLockOfTheNext) {
    SingletonProperty<Served>::Instance();
    SingletonProperty<Served>::Dispose();
    EXPECT_TRUE(SingletonProperty<Served>::Instance());
}

// Marks the process as undone, starts the work and returns at once. Whoever waits on the returned
// process is held until Work completes it a second later.
struct Slow : Singleton<Slow> {
    AsyncProcess Init(AsyncProcess process) override {
        process.SetCompelete(false);
        CoroutineMgr::CreatCoroutine(Work(process));
        return process;
    }
    // Taken by value, because the routine outlives the call to Init; a reference to the parameter
    // there would dangle at the first wait.
    Routine Work(AsyncProcess process) {
        co_yield WaitSeconds(1);
        process.SetCompelete(true);
    }
};
// Keeps the inherited Init, which neither holds up the start nor counts a step.
struct Passive : Singleton<Passive> {};

// Stands in for a loading screen: it counts the progress calls and can run one action from inside
// the first of them.
struct StepCounter : Tracked, ILoadingFlow {
    int nowLoadedCount() const override { return steps; }
    int totalLoadingCount() const override { return 0; }
    void UpdateProgress() override {
        ++steps;
        // The action is taken out before it runs. Otherwise the case that completes again would
        // come back here and call it without end.
        if (onStep) std::exchange(onStep, nullptr)();
    }
    void OnSetTotalLoading(int) override {}
    int steps = 0;
    std::function<void()> onStep;
};

// The action changes the process while the completing call is still notifying the screen. What the
// action sets must last: after a reset the process stays undone with 1 step, and completing again
// gives a second.
TEST(AsyncProcess, AScreenThatHearsOfAStepMayBeginTheNext) {
    const struct {
        std::string name;
        std::function<void(const AsyncProcess&)> act;
        bool isDone;
        int steps;
    } cases[] = {
        {"reset", [](auto& process) { process.Reset(); }, false, 1},
        {"hold", [](auto& process) { process.SetIsDone(false); }, false, 1},
        {"complete again", [](auto& process) { process.SetCompelete(true); }, true, 2},
        {"complete as undone", [](auto& process) { process.SetCompelete(false); }, false, 1},
    };
    for (const auto& [name, act, isDone, steps] : cases) {
        StepCounter screen;
        const AsyncProcess process(&screen);
        screen.onStep = [&] { act(process); };
        process.SetCompelete(true);
        EXPECT_EQ(process.IsDone(), isDone) << name;
        EXPECT_EQ(screen.steps, steps) << name;
    }
}

Routine StartUp(AsyncProcess process) {
    // Both managers get the same process, so the second starts only after the first has completed
    // it.
    co_yield Slow::Instance().Init(process);
    co_yield Passive::Instance().Init(process);
}

TEST(AsyncProcess, HoldsItsWaiterUntilCompletedAndCountsSteps) {
    StepCounter screen;
    const auto startUp = CoroutineMgr::CreatCoroutine(StartUp(AsyncProcess(&screen)));
    StepFrames(1, 0.5f);
    EXPECT_FALSE(startUp.IsDone());
    // Three frames of half a second pass in all: the wait of one second is over, and the start has
    // room to go on to Passive.
    StepFrames(2, 0.5f);
    EXPECT_TRUE(startUp.IsDone());
    EXPECT_EQ(screen.steps, 1);
}

// Does not end by itself, so a finished handle in these tests means it was killed.
Routine Idle() {
    for (;;) co_yield nextFrame;
}

TEST(CoroutineMgr, KillsByEachKindOfKey) {
    auto& object = SceneObject::Create("Owner");
    const auto bound = CoroutineMgr::CreatCoroutine(Idle(), Segment::LateFrame, object, "walk");
    const auto layered = CoroutineMgr::CreatCoroutine(Idle(), 4, "walk");
    const std::vector plain{CoroutineMgr::CreatCoroutine(Idle())};

    // Layer and tag must both match: the bound routine shares the tag but has no layer 4, and
    // lives on.
    CoroutineMgr::KillAllCoroutines(4, "walk");
    EXPECT_TRUE(layered.IsDone());
    EXPECT_FALSE(bound.IsDone());
    CoroutineMgr::KillAllCoroutines(object);
    EXPECT_TRUE(bound.IsDone());
    EXPECT_FALSE(plain[0].IsDone());
    CoroutineMgr::KillAllCoroutines(plain);
    EXPECT_TRUE(plain[0].IsDone());
}

// Gives its result before it is finished, so a test can tell whether the waiter goes by the result
// or by the routine's end.
Routine Answer(Awaitable<int> awaitable, int result) {
    awaitable.SetResult(result);
    co_yield nextFrame;
    if (result < 0) throw RangeError("negative");
}

// The awaitable is handed over by value and still delivers the result here, as its copies share
// one state.
Task<int> Ask(int result) {
    const Awaitable<int> awaitable;
    awaitable.StartCoroutine(Answer(awaitable, result));
    co_return co_await awaitable;
}

TEST(CoroutineMgr, KillsOnlyTheRoutinesThatItStarted) {
    auto& object = SceneObject::Create("Owner");
    const auto own = CoroutineMgr::CreatCoroutine(Idle(), object);
    const auto plain = CoroutineMgr::CreatCoroutine(Idle());
    // Started past CoroutineMgr, one of them even with the same owner, so neither kill may touch
    // them.
    const RoutineHandle others[] = {
        Scheduler::Start(Idle()),
        Scheduler::Start(Idle(), {.owner = Tether(object.lifeToken())}),
        CoroutineRunner::Instance().StartRoutine(Idle()),
    };
    // The routine behind this answer must survive the general kill too, or the result would not
    // arrive.
    const auto answer = Ask(7);

    CoroutineMgr::KillAllCoroutines(object);
    EXPECT_TRUE(own.IsDone());
    EXPECT_FALSE(plain.IsDone());
    CoroutineMgr::KillAllCoroutines();
    EXPECT_TRUE(plain.IsDone());
    for (const auto& other : others) EXPECT_FALSE(other.IsDone());
    StepFrames(2);
    ASSERT_TRUE(answer.IsDone());
    EXPECT_EQ(answer.Get(), 7);
}

TEST(Awaitable, CompletesWithItsRoutineAndCarriesItsError) {
    const auto good = Ask(7);
    const auto bad = Ask(-1);
    // The result is already set, but the routine still has a frame to go.
    EXPECT_FALSE(good.IsDone());
    StepFrames();
    EXPECT_EQ(good.Get(), 7);
    // The error thrown after the result was set takes its place and comes out of Get.
    EXPECT_THROW(bad.Get(), RangeError);
}

TEST(LogUtil, WritesTaggedLinesOnlyWhileOpen) {
    const LogCapture log;
    // The log is still closed, so a format without its argument neither writes nor throws.
    LogUtil::LogFormat("", "{5}");
    LogUtil::Open();
    // Real time now moves only with the stepped frames, which makes the measured 0.2505 seconds an
    // exact 250 ms, the rest dropped.
    Clock::AdvanceRealTimeByHand();
    LogUtil::Log("", "plain");
    LogUtil::LogWarningFormat("", "lost");
    CoroutineMgr::CreatCoroutine(MeasureTimeUtil::MeasureTime("Init", Passive::Instance().Init()));
    StepFrames(1, 0.2505f);
    EXPECT_THAT(log.lines(), ElementsAre("--->>>[0]plain", testing::StartsWith("日志Tag不能不写"),
                                         "MeasureTimeUtil--->>>[1]Init took 250 ms"));
    // The warning's own text does not appear; the complaint about the tag takes its place and
    // counts as the one error.
    EXPECT_EQ(log.errors().size(), 1);
}

// Each switch turns the log over, also one that comes at the same moment from another thread: an
// even number of them leaves it as it was.
TEST(LogUtil, SwitchesFromManyThreadsAtOnceAreAllCounted) {
    constexpr int threadCount = 4;
    const bool before = LogUtil::enable();
    // Holds each thread until the last has arrived, so that the loops overlap.
    std::latch ready(threadCount);
    {
        // The threads are joined as the vector leaves this scope, so all 80,000 switches are done
        // before the state is read. A single lost one would leave it turned over.
        std::vector<std::jthread> switchers;
        for (int i = 0; i < threadCount; ++i) {
            switchers.emplace_back([&] {
                ready.arrive_and_wait();
                for (int round = 0; round < 20'000; ++round) LogUtil::Switch();
            });
        }
    }
    EXPECT_EQ(LogUtil::enable(), before);
}

}  // namespace
}  // namespace Orvane::Core
