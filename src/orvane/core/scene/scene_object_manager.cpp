#include "orvane/core/scene/scene_object_manager.h"

namespace Orvane::SceneObjectKit {

ORVANE_REGISTER(SceneObjectManager);

void SceneObjectManager::DestroyByQueue(Handle<Object> object) {
    waitDestoryObject_.push_back(object);
    if (!isRun()) Scheduler::Start(routine_, DestroyOnePerFrame());
}

Routine SceneObjectManager::DestroyOnePerFrame() {
    while (!waitDestoryObject_.empty()) {
        Destroy(waitDestoryObject_.front());
        waitDestoryObject_.pop_front();
        co_yield nextFrame;
    }
}

}  // namespace Orvane::SceneObjectKit
