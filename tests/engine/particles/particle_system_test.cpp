/*
 * Steps particle systems through frames of chosen length, or by hand with Simulate, and counts the
 * particles that are left. The counts follow from burst, rate, duration and lifetime, so changing
 * a frame length or a field means working out the expected numbers again.
 */
#include "orvane/engine/particles/particle_system.h"

#include <gmock/gmock.h>

#include "orvane/engine/host/clock.h"

#include "support/expect_error.h"
#include "support/frames.h"
#include "support/memory_assets.h"
#include "support/near.h"

namespace Orvane {
namespace {

using namespace Testing;
using testing::IsEmpty;
using testing::SizeIs;

// Make puts the given fields into a template with one ParticleSystem. The assets belong to the
// fixture, so they last as long as the test that uses the system.
struct Particles : testing::Test {
    ParticleSystem& Make(const std::string& fields) {
        return *assets.Instantiate(R"({"components": {"ParticleSystem": {)" + fields + "}}}")
                    .GetComponent<ParticleSystem>();
    }
    MemoryAssets assets;
};

TEST_F(Particles, OnePassThrowsItsBurstAndRateAndEndsWithItsLastParticle) {
    auto& system = Make(R"("duration": 1, "burst": 3, "rate": 6, "lifetime": 2)");
    // One frame of 0.25 gives the burst of 3 and 6 * 0.25 = 1.5 particles of the rate, of which
    // one is whole.
    StepFrames(1, 0.25f);
    EXPECT_THAT(system.particles(), SizeIs(3 + 1));
    // At 1.5 seconds the pass of 1 second is over, so the rate has given 6 and no more. The system
    // still plays because particles live for 2 seconds.
    StepFrames(5, 0.25f);
    EXPECT_THAT(system.particles(), SizeIs(3 + 6));
    EXPECT_TRUE(system.isPlaying());
    // At 3 seconds those thrown at the very end of the pass have lived out their 2 seconds.
    StepFrames(6, 0.25f);
    EXPECT_THAT(system.particles(), IsEmpty());
    EXPECT_FALSE(system.isPlaying());

    system.maxParticles = 2;
    system.Play();
    StepFrames(4, 0.25f);
    EXPECT_THAT(system.particles(), SizeIs(2));
    system.sceneObject().SetActive(false);
    EXPECT_THAT(system.particles(), IsEmpty());
}

TEST_F(Particles, NeverHoldMoreThanTheMostThatCanBeDrawn) {
    auto& system =
        Make(R"("loops": true, "rate": 1000000, "lifetime": 99, "maxParticles": 100000)");
    // Set from code, these go past the bounds that content is held to, so the system has to keep
    // to mostParticles by itself.
    system.maxParticles = 1'000'000'000;
    system.burst = 1'000'000'000;
    StepFrames(3, 0.1f);
    EXPECT_THAT(system.particles(), SizeIs(ParticleSystem::mostParticles));
    // A rate of NaN must neither add particles nor lose those there.
    system.rate = NAN;
    StepFrames(1, 0.1f);
    EXPECT_THAT(system.particles(), SizeIs(ParticleSystem::mostParticles));
}

TEST_F(Particles, LoopsKeepTheirPeriodWhateverTheFrameLength) {
    auto& system = Make(R"("duration": 0.5, "loops": true, "burst": 1, "rate": 0, "lifetime": 99)");
    // 50 frames make 9.375 seconds, so bursts fall at 0, 0.5 and so on up to 9: 19 in all. The
    // frame does not divide the period, so starting each pass anew at a frame would lose some.
    StepFrames(50, 0.1875f);
    EXPECT_THAT(system.particles(), SizeIs(19));
    system.loops = false;
    StepFrames(50, 0.1875f);
    EXPECT_THAT(system.particles(), SizeIs(19));
}

TEST_F(Particles, StepByHandWhileTimeStandsStill) {
    Clock::SetTimeScale(0);
    auto& system = Make(R"("burst": 1, "rate": 0, "speed": 4, "spread": 0, "startColor": "#F00")");
    StepFrames(3);
    EXPECT_THAT(system.particles(), IsEmpty());

    // The particle is thrown in this step and first moves in the next: 4 * 0.5 = 2, not 3. It
    // keeps the red it was thrown with.
    system.Simulate(0.25f);
    system.startColor = Color::black();
    system.Simulate(0.5f);
    ASSERT_THAT(system.particles(), SizeIs(1));
    EXPECT_THAT(system.particles()[0].position, IsNear(Vector3(0, 2, 0)));
    EXPECT_EQ(system.particles()[0].color.r, 1);

    Clock::SetTimeScale(1);
    // Frames no longer move a system that was stepped by hand, so its time stays 0.25 + 0.5.
    StepFrames(3);
    EXPECT_EQ(system.time(), 0.75f);
}

TEST_F(Particles, RefuseAStepOrTimeByHandThatIsNoFiniteNumber) {
    auto& system = Make(R"("duration": 0.5, "loops": true, "rate": 40, "lifetime": 0.2)");
    EXPECT_ERROR(system.Simulate(INFINITY), ArgumentError, "cannot be Infinity");
    EXPECT_ERROR(system.Simulate(-1), ArgumentError, "cannot be -1: it is at least 0");
    EXPECT_ERROR(system.SetTime(NAN), ArgumentError, "A particle system's time cannot be NaN");
    EXPECT_EQ(system.time(), 0);

    // Still throwing, as if none of those had been tried.
    system.Play();
    // In a steady state, 40 a second living 0.2 seconds make 8.
    StepFrames(10, 0.1f);
    EXPECT_THAT(system.particles(), SizeIs(8));
}

}  // namespace
}  // namespace Orvane
