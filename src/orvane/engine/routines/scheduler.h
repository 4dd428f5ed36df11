#pragma once

#include <optional>
#include <string>

#include "orvane/base/lifetime/handle.h"
#include "orvane/base/reflection/enum_names.h"
#include "orvane/engine/routines/routine.h"

namespace Orvane {

/// The phase of the frame in which a routine steps; see Engine::Step.
enum class Segment { Frame, PhysicsStep, LateFrame, EndOfFrame };
ORVANE_DESCRIBE_ENUM(Segment, Frame, PhysicsStep, LateFrame, EndOfFrame)

struct RoutineOptions {
    Segment segment = Segment::Frame;
    /// The routine ends when this goes.
    Tether owner;
    /// Keys by which routines are killed together.
    std::optional<int> layer;
    std::string tag;
    /// Who started it, for a starter that kills only its own routines. Only compared.
    const void* starter = nullptr;
};

/// Selects the routines that match every key that is given.
struct RoutineFilter {
    Tether owner;
    std::optional<int> layer;
    std::optional<std::string> tag;
    /// When set, only the routines that this started.
    const void* starter = nullptr;
};

/// Controls a started routine, also from inside it. Does nothing once the routine has ended.
/// Yield it to wait for that end.
class RoutineHandle {
public:
    RoutineHandle() = default;

    bool IsDone() const;
    /// From inside the routine, it takes effect at the next co_yield.
    void Kill() const;
    void SetPaused(bool isPaused) const;

private:
    friend class Scheduler;

    Handle<Tracked> run_;
};

/// Steps the routines. Main thread only.
class Scheduler {
public:
    /// Runs the first step inside this call, and the others from the next frame on, in the order
    /// started. An error that escapes the routine is logged.
    static RoutineHandle Start(Routine routine, RoutineOptions options = {});

    /// As above, with `handle` set before the first step, which may already need it.
    static void Start(RoutineHandle& handle, Routine routine, RoutineOptions options = {});

    static void KillAll(const RoutineFilter& filter = {});

private:
    friend class Engine;

    static void BeginFrame();
    static void Run(Segment segment);
    static void Clear();
};

}  // namespace Orvane
