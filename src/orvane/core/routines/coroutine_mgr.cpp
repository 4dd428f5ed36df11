#include "orvane/core/routines/coroutine_mgr.h"

namespace Orvane::Core {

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
