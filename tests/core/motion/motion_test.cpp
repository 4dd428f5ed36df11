// Runs under ThreadSanitizer.
#include <atomic>
#include <thread>

#include <gmock/gmock.h>

#include "orvane/core/motion/bezier_path.h"
#include "orvane/core/motion/follow_tween.h"

#include "support/allocation_counter.h"
#include "support/expect_error.h"
#include "support/frames.h"

namespace Orvane::Core {
namespace {

using Testing::StepFrames;

// Both transforms start at the origin, so a follower has 1.01 to go along x. The completion
// callback holds the fixture's address, so it must not fire once the test object is gone.
struct Following : testing::Test {
    FollowTween::Ptr Follow(float speed) {
        return TransformExtender::DoFollow(pet, owner, speed, {1.01f, 0, 0})->OnComplete([this] {
            ++arrivals;
        });
    }
    static void Run(int frames) {
        for (int i = 0; i < frames; ++i) {
            // The clock has to move on first, so that the update sees a frame of 0.1 s.
            StepFrames(1, 0.1f);
            TweenManager::Update();
        }
    }

    Transform& pet = SceneObject::Create("Pet").transform();
    Transform& owner = SceneObject::Create("Owner").transform();
    int arrivals = 0;
};

TEST_F(Following, ASlowFollowerArrivesAfterItsDelay) {
    Follow(0.4f)->SetDelay(1);
    // Nine frames are 0.9 s, still within the delay of 1 s. After it, 0.4 * 0.1 = 0.04 a frame
    // needs 26 frames for 1.01, which the next 30 cover.
    Run(9);
    EXPECT_EQ(pet.position().x, 0);
    Run(30);
    EXPECT_EQ(pet.position().x, 1.01f);
    EXPECT_EQ(arrivals, 1);
}

TEST_F(Following, IsPausedAndKilledByIdAndCompletesWhenItsTargetGoes) {
    const int id = 0;
    // The curve rises from 0 to 10 within 1 s. After the first frame it reads 1, which moves the
    // pet by 1 * 0.1 = 0.1; a second frame, were it not paused, would read 2 and add 0.2.
    Follow(1)->SetID(&id)->SetEasa(FloatCurve::Linear(0, 0, 1, 10));
    Run(1);
    FollowTween::Pause(&id);
    Run(1);
    EXPECT_NEAR(pet.position().x, 0.1f, 1e-5);
    FollowTween::Kill(&id);
    Follow(1)->Kill(true);
    EXPECT_EQ(pet.position().x, 1.01f);

    Follow(1);
    Destroy(owner.sceneObject());
    Run(3);
    EXPECT_EQ(arrivals, 1);
}

TEST_F(Following, RefusesNumbersThatWouldPutTheTransformNowhere) {
    for (const float speed : {NAN, INFINITY, -INFINITY, -1.0f}) {
        EXPECT_ERROR(Follow(speed), ArgumentError, Format("speed cannot be {0}", speed));
        EXPECT_ERROR(Follow(1)->SetSpeed(speed), ArgumentError, "speed");
    }
    EXPECT_ERROR(TransformExtender::DoFollow(pet, owner, 1, {NAN, 0, 0}), ArgumentError, "offset");
    EXPECT_ERROR(Follow(1)->SetDelay(NAN), ArgumentError, "delay");
    // The three curves fail for different reasons: a key time that is not a number, a value below
    // 0, and keys whose times run from 1 back to 0.
    EXPECT_ERROR(Follow(1)->SetEasa(FloatCurve::Linear(0, 1, NAN, 2)), ArgumentError, "curve");
    EXPECT_ERROR(Follow(1)->SetEasa(FloatCurve::Linear(0, -1, 1, 2)), ArgumentError, "speed");
    EXPECT_ERROR(Follow(1)->SetEasa(FloatCurve::Linear(1, 1, 0, 2)), ArgumentError, "ascending");

    EXPECT_NO_THROW(Follow(0)->SetDelay(-1));
    // The followers whose setters threw had been made before that. They are ended here together
    // with the one at speed 0, which would never arrive.
    FollowTween::KillAll();
}

TEST_F(Following, ACurveBetweenItsKeysNeitherSendsItNowhereNorBack) {
    // Each key is finite and at least 0, but after the first the curve runs off, or dips below 0.
    FloatCurve steep;
    // Over the 2 s between the keys the slope of 3e38 comes to 6e38, more than a float holds. An
    // infinite step times the direction's zero y would be NaN, which is why y is checked as well
    // as x.
    steep.keys = {{0, 1, 0, 3e38f}, {2, 1, 0, 0}};
    Follow(1)->SetEasa(steep);
    Run(1);
    EXPECT_TRUE(std::isfinite(pet.position().y)) << pet.position().y;
    Run(1);
    EXPECT_EQ(pet.position().x, 1.01f);
    EXPECT_EQ(arrivals, 1);

    pet.SetPosition({});
    FloatCurve dipping;
    // Halfway to the second key the curve is at -50 * 0.125 = -6.25. The pet must stand still
    // there and not back away; it sets off only after 1 s, when the curve climbs to 5.
    dipping.keys = {{0, 0, 0, -50}, {1, 0, 0, 0}, {2, 5, 0, 0}};
    Follow(1)->SetEasa(dipping);
    Run(9);
    EXPECT_EQ(pet.position().x, 0);
    Run(20);
    EXPECT_EQ(arrivals, 2);
}

TEST_F(Following, TakesListenersFromAnyThreadWhileItMovesAndCallsThem) {
    // The goal is far off, so the follower is still moving while the two threads change its
    // listeners.
    owner.SetPosition({1000, 0, 0});
    const auto follower = Follow(1);
    std::atomic<int> heard = 0;
    std::atomic<int> finished = 0;
    const auto addAndRemoveHalf = [&] {
        for (int i = 0; i < 20'000; ++i) {
            const Action<float> listener = [&heard](float) { ++heard; };
            follower->onUpdate.Add(listener);
            // Every second listener goes again, so each thread leaves 10,000 of its 20,000 behind.
            if (i % 2 == 1) follower->onUpdate.Remove(listener);
        }
        ++finished;
    };
    std::jthread first(addAndRemoveHalf);
    std::jthread second(addAndRemoveHalf);
    while (finished < 2) Run(1);
    first.join();
    second.join();

    // Frames run while listeners were being added have counted too; from here one frame must call
    // each of the 20,000 exactly once.
    heard = 0;
    Run(1);
    EXPECT_EQ(heard, 20'000);
    EXPECT_EQ(follower->onUpdate.size(), 20'000u);
    const Testing::AllocationCounter allocations;
    follower->onUpdate(0);
    EXPECT_EQ(allocations.count(), 0);
    EXPECT_FALSE(follower->isComplete());
    // The listeners refer to locals of this test, so the follower has to end before they do.
    follower->Kill(false);
}

TEST_F(Following, AKillOfAllTakesTheFollowersThatTheEndOfItsListenersMakes) {
    /// Sends another follower off as it goes, as the last coin of a burst may.
    struct Sender {
        Following& test;
        std::vector<FollowTween::Ptr>& sent;
        ~Sender() { sent.push_back(test.Follow(1)); }
    };
    std::vector<FollowTween::Ptr> sent;
    // None of these followers was given an id, and a kill by the null id must reach them just as a
    // kill of all does.
    for (const auto kill : {+[] { FollowTween::KillAll(); }, +[] { FollowTween::Kill(nullptr); }}) {
        sent.clear();
        // Enough that the list grows as the first one's listener goes.
        for (int i = 0; i < 7; ++i) Follow(1);
        // The closure owns the only Sender, held by a shared pointer so that copying the closure
        // does not copy it. Its destructor therefore runs once, when the last copy of the listener
        // is dropped in the middle of the kill, and sends exactly one follower.
        Follow(1)->OnComplete([sender = std::make_shared<Sender>(*this, sent)] {});
        kill();
        ASSERT_EQ(sent.size(), 1u);
        EXPECT_TRUE(sent[0]->isComplete());
        TweenManager::Update();
    }
}

TEST_F(Following, AListenerThatKillsAllAndAdvancesThemAgainOutlivesNone) {
    bool isAgain = false;
    auto first = Follow(1);
    first->onUpdate.Add([&isAgain](float) {
        // The nested update may call this listener again; the flag makes that second call return
        // at once.
        if (std::exchange(isAgain, true)) return;
        FollowTween::KillAll();
        TweenManager::Update();
    });
    const auto second = Follow(1);
    std::weak_ptr<FollowTween> heard = first;
    // From here on the test holds no reference to the follower, so the manager must keep it alive
    // until its running listener has returned, and let go of it afterwards.
    first.reset();
    Run(2);
    EXPECT_TRUE(heard.expired());
    EXPECT_TRUE(second->isComplete());
    EXPECT_EQ(arrivals, 0);
}

TEST_F(Following, OneThatKeepsAtItsTargetForHoursCountsEachFrame) {
    const auto follower = Follow(0)->SetUpdate(false);
    // 21,600 frames of 1/60 s are 360 s, which the scale turns into 36,000 s. Floats near that
    // value lie about 0.004 apart, so a running sum kept in float would drift well past the margin
    // of 0.01.
    Clock::SetTimeScale(100);
    Clock::SetPhysicsStep(2);
    float heard = 0;
    follower->onUpdate.Add([&heard](float time) { heard = time; });
    for (int frame = 0; frame < 21'600; ++frame) {
        StepFrames();
        TweenManager::Update();
    }
    // Ten hours of frames of 1/60 s, each counted as 0.0166666675 s.
    EXPECT_NEAR(heard, 36'000, 0.01);
    EXPECT_FALSE(follower->isComplete());
}

TEST_F(Following, AnHoursDelayEndsInTheFrameInWhichItIsUp) {
    owner.SetPosition({1000, 0, 0});
    const auto follower = Follow(1)->SetDelay(3600);
    int moves = 0;
    follower->onUpdate.Add([&moves](float) { ++moves; });
    // An hour of frames of 1/60 s, each counted as 0.0166666675 s, which the end allows for.
    for (int frame = 0; frame < 216'000; ++frame) {
        // Checked before each step, so the listener may be heard for the first time in the very
        // last frame: 215,999 frames come to about 3599.98 s, one more to just over 3600 s.
        EXPECT_EQ(moves, 0);
        StepFrames();
        TweenManager::Update();
    }
    EXPECT_EQ(moves, 1);
}

TEST(BezierPath, SamplesAndMovesAlongItsCurve) {
    const std::vector<Vector3> anchors{{0, 0, 0}, {1, 2, 0}, {2, 0, 0}};
    BezierPath path(anchors, 0.5f);
    EXPECT_EQ(path.GetBezierCurves(), (std::vector<Vector3>{{0, 0, 0}, {1, 1, 0}, {2, 0, 0}}));
    // A second call appends its three points to the same list instead of starting afresh, hence 6.
    EXPECT_EQ(path.GetBezierCurves().size(), 6);
    EXPECT_THROW(BezierPath(anchors, 0).GetBezierCurves(), ArgumentError);

    auto& coin = SceneObject::Create("Coin").transform();
    Values received;
    TransformExtender::DOBezier(
        coin, anchors, 0.25f, 1, [&](const Values& args) { received = args; }, Values{7});
    // Two frames of 0.5 s reach the end, where the coin sits on the last anchor and the callback
    // is given the values passed in.
    StepFrames(2, 0.5f);
    EXPECT_EQ(coin.position(), anchors.back());
    EXPECT_EQ(received, Values{7});
}

}  // namespace
}  // namespace Orvane::Core
