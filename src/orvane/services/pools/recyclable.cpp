#include "orvane/services/pools/recyclable.h"

#include "orvane/core/logging/log_util.h"
#include "orvane/core/scene/scene_object_manager.h"
#include "orvane/engine/tween/tween.h"

namespace Orvane::AssetsKit {

void Recyclable::OnDestroyed() {
    if (assetName().empty()) {
        Core::LogUtil::LogErrorFormat("RecyclableComponent",
                                      "检查该物品：{0} 继承了RecyclableComponent但是没有正常初始化 "
                                      "检查是否为拖拽的组件 非必要不需要去继承RecyclableComponent",
                                      name());
    }
    Tween::KillAllOf(transform());
    // The reference goes back whatever the clean-up does.
    Log::Guarded(name(), [this] { OnDispose(); });
    Release();
}

void Recyclable::QueueForDestruction() {
    if (const auto queue = SceneObjectKit::SceneObjectManager::Instance()) {
        queue->DestroyByQueue(sceneObject());
    } else {
        Destroy(sceneObject());
    }
}

}  // namespace Orvane::AssetsKit
