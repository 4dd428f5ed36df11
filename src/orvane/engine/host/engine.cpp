/*
 * Drives each frame by calling the clock, scheduler, world and stage events in a fixed order, and
 * winds the same parts down at the end. Subsystems join through AddSystem, which puts their work
 * into the event of a stage for Step or Shutdown to fire.
 */
#include "orvane/engine/host/engine.h"

#include <array>

#include "orvane/base/lifetime/event.h"
#include "orvane/base/lifetime/immortal.h"
#include "orvane/base/math/number_bounds.h"
#include "orvane/engine/host/clock.h"
#include "orvane/engine/host/log.h"
#include "orvane/engine/routines/main_thread.h"
#include "orvane/engine/routines/scheduler.h"
#include "orvane/engine/routines/workers.h"
#include "orvane/engine/scene/world.h"

namespace Orvane {
namespace {

// Sized by Shutdown, which must stay the last stage for every index to fit.
struct Systems {
    std::array<Event<>, static_cast<std::size_t>(FrameStage::Shutdown) + 1> byStage;
};

Event<>& Stage(FrameStage stage) {
    return Immortal<Systems>().byStage[static_cast<std::size_t>(stage)];
}

}  // namespace

void Engine::Step(float seconds) {
    // Every clock, timer and tween would keep it for ever.
    CheckNumber<ArgumentError>("A frame's length", seconds, 0);
    auto& world = World::Get();
    Clock::BeginFrame(seconds);
    Scheduler::BeginFrame();
    MainThread::RunPosted();
    Stage(FrameStage::Input)();
    Stage(FrameStage::Events)();

    world.RunStartHooks();
    Clock::RunPhysicsSteps([] {
        World::Get().RunPhysicsHooks();
        Scheduler::Run(Segment::PhysicsStep);
        Stage(FrameStage::Physics)();
    });

    world.RunFrameHooks();
    Scheduler::Run(Segment::Frame);
    Stage(FrameStage::Animation)();

    // Starts components that the frame hooks and routines have enabled, before their late hooks
    // run.
    world.RunStartHooks();
    world.RunLateFrameHooks();
    Scheduler::Run(Segment::LateFrame);

    world.DestroyMarked();
    Stage(FrameStage::Layout)();
    Stage(FrameStage::Render)();

    Scheduler::Run(Segment::EndOfFrame);
    Stage(FrameStage::End)();
    world.FreeDestroyed();
}

void Engine::Shutdown() {
    auto& world = World::Get();
    world.RunQuitHooks();
    // The end of a killed routine's locals may make objects, whose hooks may start routines again.
    constexpr int maxRounds = 16;
    int rounds = 0;
    // Clearing routines can leave new roots behind, which take another round; after 16 rounds the
    // shutdown goes on regardless.
    do {
        world.DestroyAll();
        Scheduler::Clear();
    } while (!world.roots().empty() && ++rounds < maxRounds);
    Stage(FrameStage::Shutdown)();
    // Workers come first, as one still running could post more after the drop.
    Workers::Join();
    MainThread::DropPosted();
    world.FreeDestroyed();
}

void Engine::AddSystem(FrameStage stage, std::string name, Action<> work) {
    // Guarded one by one, so an error is logged under this name and the rest of the stage still
    // runs.
    Stage(stage).Add(
        [name = std::move(name), work = std::move(work)] { Log::Guarded(name, work); });
}

}  // namespace Orvane
