#include "orvane/core/routines/coroutine_mgr.h"

namespace Orvane::Core {

const void* CoroutineMgr::Starter() {
    // In the library, so that a game module that starts routines shares it.
    static const char starter = 0;
    return &starter;
}

CoroutineRunner& CoroutineRunner::Instance() {
    static Handle<CoroutineRunner> instance;
    if (!instance) {
        auto& object = SceneObject::Create("CoroutineRunner");
        object.KeepAcrossScenes();
        instance = object.AddComponent<CoroutineRunner>();
    }
    return *instance;
}

}  // namespace Orvane::Core
