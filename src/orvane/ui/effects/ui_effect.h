#pragma once

#include <string>
#include <vector>

#include "orvane/engine/particles/particle_system.h"
#include "orvane/services/pools/recyclable_component.h"
#include "orvane/services/time/time_task.h"

namespace Orvane::UIKit {

/// In front of the UI canvas, or behind it.
enum class UIEffectLayer { Up, Down };
ORVANE_DESCRIBE_ENUM(UIEffectLayer, Up, Down)

/// Particles in the UI, at the root of their template.
class UIEffect : public AssetsKit::RecyclableComponent<UIEffect> {
public:
    /// Raised at its creation to that of its longest particle system.
    float duration = 0;

    /// An active effect from the template `name`, or in the mode Recycle from its pool. Null when
    /// none can be made.
    static Handle<UIEffect> Allocate(const std::string& name, AssetsKit::RecycleMode recycleMode =
                                                                  AssetsKit::RecycleMode::Destroy);

    /// At the origin of `parent`. Unless it loops, it recycles itself after `duration`.
    void Play(Transform& parent, bool loop = false);
    void Play(Transform& parent, UIEffectLayer layer, bool loop = false);

    void Recycle() override;
    void OnCreate() override;

protected:
    void OnRecycle() override {}
    void OnDispose() override { CancelTimer(); }

private:
    void CancelTimer();

    std::vector<Handle<ParticleSystem>> particles_;
    TimeKit::TimeTask::Ptr timeTask_;

    ORVANE_DESCRIBE(UIEffect, (AssetsKit::Recyclable), (duration));
};

}  // namespace Orvane::UIKit
