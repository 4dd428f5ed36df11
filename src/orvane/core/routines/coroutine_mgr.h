#pragma once

#include <span>
#include <string>

#include "orvane/engine/routines/scheduler.h"
#include "orvane/engine/scene/scene_object.h"

namespace Orvane::Core {

/// The handle of a started routine; does nothing once that has ended. Yield it to wait for the end.
struct CoroutineModel {
    RoutineHandle coroutineHandle;

    void Kill() const { coroutineHandle.Kill(); }
    void Pause() const { coroutineHandle.SetPaused(true); }
    void Resume() const { coroutineHandle.SetPaused(false); }
    bool IsDone() const { return coroutineHandle.IsDone(); }
};

/// Starts and kills routines by their keys, which are, in any order: a Segment, an int layer, a
/// text tag, and a scene object with which the routine ends. It kills only the routines that it
/// started: those of components, of the runner and of awaitables go on. Main thread only.
namespace CoroutineMgr {

/// What the manager's routines bear as their starter.
const void* Starter();

namespace Keys {
inline void Set(RoutineOptions& keys, Segment segment) {
    keys.segment = segment;
}
void Set(auto& keys, int layer) {
    keys.layer = layer;
}
void Set(auto& keys, std::string tag) {
    keys.tag = std::move(tag);
}
void Set(auto& keys, const SceneObject& object) {
    keys.owner = Tether(object.lifeToken());
}
}  // namespace Keys

/// The first step runs inside this call.
CoroutineModel CreatCoroutine(Routine routine, const auto&... keys) {
    RoutineOptions options{.starter = Starter()};
    (Keys::Set(options, keys), ...);
    return {Scheduler::Start(std::move(routine), std::move(options))};
}

/// Those of its own that have all these keys; without any, all of its own.
template <class... Key>
    requires(requires(RoutineFilter filter, Key& key) { Keys::Set(filter, key); } && ...)
void KillAllCoroutines(const Key&... keys) {
    RoutineFilter filter{.starter = Starter()};
    (Keys::Set(filter, keys), ...);
    Scheduler::KillAll(filter);
}

inline void KillAllCoroutines(const CoroutineModel& model) {
    model.Kill();
}

inline void KillAllCoroutines(std::span<const CoroutineModel> models) {
    for (const auto& model : models) model.Kill();
}

}  // namespace CoroutineMgr

/// A component to start routines on, for code that is no component itself.
class CoroutineRunner : public Component {
public:
    /// Made on first use, and again when its object was destroyed.
    static CoroutineRunner& Instance();
};

}  // namespace Orvane::Core
