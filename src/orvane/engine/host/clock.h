#pragma once

#include <cstdint>

namespace Orvane {

/// The frame loop's time, in seconds. Main thread only, but for frame() and realTime().
class Clock {
public:
    /// The current frame's length, scaled by the time scale; inside a physics step, that step's.
    static float deltaTime() { return now_.deltaTime; }
    static float unscaledDeltaTime() { return now_.unscaledDeltaTime; }
    /// The sums of the frame lengths so far.
    static double time() { return now_.time; }
    static double unscaledTime() { return now_.unscaledTime; }
    /// 0 before the first frame.
    static int frame();
    /// Since the process started; keeps counting within a frame and while the device sleeps.
    static double realTime();

    /// Takes effect from the next frame. A scale under 0, or no finite number, raises an
    /// ArgumentError.
    static float timeScale() { return now_.timeScale; }
    static void SetTimeScale(float scale);
    /// Scaled seconds from one physics step to the next. One of 0 or less, or no finite number,
    /// raises an ArgumentError.
    static float physicsStep() { return now_.physicsStep; }
    static void SetPhysicsStep(float seconds);
    /// What the host's loop aims for; 0 or less leaves it to the host.
    static int targetFrameRate() { return now_.targetFrameRate; }
    static void SetTargetFrameRate(int rate) { now_.targetFrameRate = rate; }

    /// From now on real time moves only with the frames, and with further calls of this, which
    /// stand for time spent asleep. For hosts and tests that step by hand.
    static void AdvanceRealTimeByHand(double seconds = 0);

private:
    friend class Engine;

    static void BeginFrame(float seconds);
    /// Runs `step` once for each physics step that is due.
    static void RunPhysicsSteps(void (*step)());

    struct State {
        float deltaTime = 0;
        float unscaledDeltaTime = 0;
        double time = 0;
        double unscaledTime = 0;
        double physicsTime = 0;
        float timeScale = 1;
        float physicsStep = 0.02f;
        int targetFrameRate = -1;
    };
    static State now_;
};

}  // namespace Orvane
