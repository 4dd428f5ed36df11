#pragma once

#include <string>

#include "orvane/base/lifetime/delegate.h"

namespace Orvane {

/// The places in a frame at which the engine's subsystems do their work; see Engine::Step.
enum class FrameStage { Input, Events, Physics, Animation, Layout, Render, End, Shutdown };

/// The frame loop. The thread that calls Step is the main thread.
class Engine {
public:
    /// Runs one frame that lasts `seconds`:
    ///
    ///  1. the clock advances, and what other threads posted runs
    ///  2. stages Input and Events
    ///  3. OnStarted of the components enabled since
    ///  4. for each physics step due: OnPhysicsStep, its routines, stage Physics
    ///  5. OnFrame, its routines, stage Animation
    ///  6. OnStarted again, OnLateFrame, its routines
    ///  7. objects marked by Destroy go; stages Layout and Render
    ///  8. the end-of-frame routines, stage End; destroyed objects are freed
    ///
    /// An error in any of these is logged with its origin, and the frame goes on. A length that is
    /// under 0, or no finite number, raises an ArgumentError before anything is run.
    static void Step(float seconds);

    /// Ends the run: OnQuit, every object destroyed, every routine killed, and again what their
    /// ends made meanwhile; then stage Shutdown, at which subsystems join their threads.
    static void Shutdown();

    /// Has `work` run at that stage from now on, after the work added before it. A subsystem calls
    /// this when it is first used. `name` is the origin of its errors.
    static void AddSystem(FrameStage stage, std::string name, Action<> work);
};

}  // namespace Orvane
