/*
 * Turns the frame lengths given to BeginFrame into scaled and unscaled time, and lets physics time
 * catch up with scaled time in fixed steps. BeginFrame has to come before RunPhysicsSteps, since
 * the time it adds decides which steps are due.
 */
#include "orvane/engine/host/clock.h"

#include <algorithm>
#include <atomic>
#include <ctime>

#include "orvane/base/errors.h"
#include "orvane/base/math/number_bounds.h"
#include "orvane/base/text/format.h"

namespace Orvane {
namespace {

/// After a long stall the steps beyond these are dropped, or catching up would stall again.
constexpr int maxPhysicsStepsPerFrame = 64;

double SecondsSinceBoot() {
    timespec now{};
    clock_gettime(CLOCK_BOOTTIME, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

const double processStart = SecondsSinceBoot();
constinit std::atomic<int> frameNumber = 0;
/// Negative while the system's clock serves.
constinit std::atomic<double> realTimeByHand = -1;

}  // namespace

constinit Clock::State Clock::now_;

int Clock::frame() {
    return frameNumber.load(std::memory_order_relaxed);
}

double Clock::realTime() {
    const double byHand = realTimeByHand;
    return byHand >= 0 ? byHand : SecondsSinceBoot() - processStart;
}

void Clock::SetTimeScale(float scale) {
    CheckNumber<ArgumentError>("The time scale", scale, 0);
    now_.timeScale = scale;
}

void Clock::SetPhysicsStep(float seconds) {
    CheckAbove<ArgumentError>("The physics step", seconds, 0);
    now_.physicsStep = seconds;
}

void Clock::AdvanceRealTimeByHand(double seconds) {
    // Starts from the current reading, so real time goes on from where it stood when it leaves the
    // system's clock.
    realTimeByHand = realTime() + seconds;
}

void Clock::BeginFrame(float seconds) {
    ++frameNumber;
    if (realTimeByHand >= 0) AdvanceRealTimeByHand(seconds);
    now_.unscaledDeltaTime = seconds;
    now_.unscaledTime += seconds;
    now_.deltaTime = seconds * now_.timeScale;
    now_.time += now_.deltaTime;
}

void Clock::RunPhysicsSteps(void (*step)()) {
    const float frameLength = now_.deltaTime;
    // With a step of 0.02 and time at 0.05, two steps run and 0.01 is left for later frames. The
    // 1e-6 admits a step that rounding left just short.
    for (int steps = 0; now_.physicsTime + now_.physicsStep <= now_.time + 1e-6; ++steps) {
        if (steps == maxPhysicsStepsPerFrame) {
            now_.physicsTime = now_.time;
            break;
        }
        now_.physicsTime += now_.physicsStep;
        now_.deltaTime = now_.physicsStep;
        step();
    }
    // The frame hooks that follow must see the frame's length again, not the step's.
    now_.deltaTime = frameLength;
}

}  // namespace Orvane
