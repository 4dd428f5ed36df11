#pragma once

#include <deque>

#include "orvane/core/managers/scene_singleton.h"

namespace Orvane::SceneObjectKit {

/// Spreads destruction over frames, one object per frame, in the order queued.
/// Main thread only.
class SceneObjectManager : public Core::SceneSingleton<SceneObjectManager> {
public:
    /// The object stays alive until its turn, which is now when the queue is idle; one that is gone
    /// by then is skipped. As with any Destroy, it goes once that frame's updates are over.
    void DestroyByQueue(Handle<Object> object);

    /// Past the queue, inside this call.
    void DestroyNow(Handle<Object> object) { DestroyImmediately(object); }

    bool isRun() const { return !routine_.IsDone(); }

private:
    Routine DestroyOnePerFrame();

    std::deque<Handle<Object>> waitDestoryObject_;
    RoutineHandle routine_;
};

}  // namespace Orvane::SceneObjectKit
