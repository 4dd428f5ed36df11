/*
 * Plays particle effects that return themselves when done. Allocate takes one from the pool or
 * loads its template, activates it and notes its recycle mode; Play then starts the particles and,
 * unless looping, a timer that ends in Recycle. OnCreate has to have gathered the particle systems
 * before Play can reach them.
 */
#include "orvane/ui/effects/ui_effect.h"

#include <algorithm>
#include <limits>

#include "orvane/core/scene/scene_object_extender.h"
#include "orvane/ui/panels/ui_mgr.h"

namespace Orvane::UIKit {
namespace {

constexpr int layerDistance = 100;

Handle<UIEffect> TakeFromPool(const std::string& name) {
    const auto pool = Pool::PoolMgr::GetPool<UIEffect>(Pool::PoolType::Res, name);
    return pool ? pool->Get() : nullptr;
}

}  // namespace

ORVANE_REGISTER(UIEffect);

Handle<UIEffect> UIEffect::Allocate(const std::string& name, AssetsKit::RecycleMode recycleMode) {
    const auto effect = recycleMode == AssetsKit::RecycleMode::Recycle
                            ? TakeFromPool(name)
                            : AssetsKit::AssetsManager::Instance().LoadTemplateSync<UIEffect>(name);
    if (!effect) return nullptr;
    effect->sceneObject().SetActive(true);
    effect->SetRecycleMode(recycleMode);
    return effect;
}

void UIEffect::Play(Transform& parent, bool loop) {
    for (const auto& system : particles_) {
        if (!system) continue;
        system->loops = loop;
        system->Play();
    }
    // A replay drops the earlier timer, which would otherwise cut the new run short; a looping one
    // gets no timer at all.
    CancelTimer();
    if (!loop) {
        timeTask_ =
            TimeKit::TimeTask::Allocate(duration)->AddEndListener({this, &UIEffect::Recycle});
        timeTask_->Start();
    }
    Core::SceneObjectExtender::SetParentZero(*this, parent);
}

void UIEffect::Play(Transform& parent, UIEffectLayer layer, bool loop) {
    // Level with a canvas that its template has put at either end of the order.
    const auto order =
        std::clamp<long long>(UIMgr::MCanvas()->sortingOrder() +
                                  (layer == UIEffectLayer::Up ? 1LL : -1LL) * layerDistance,
                              std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
    for (const auto& system : particles_) {
        if (system) system->sortingOrder = static_cast<int>(order);
    }
    Play(parent, loop);
}

void UIEffect::Recycle() {
    // Left running, the timer would take the effect from its next user.
    CancelTimer();
    RecyclableComponent::Recycle();
}

void UIEffect::OnCreate() {
    for (auto* system : GetComponentsInChildren<ParticleSystem>()) {
        particles_.emplace_back(system);
        // The template's own value is a minimum: 2 with systems of 1.5 and 3 becomes 3.
        duration = std::max(duration, system->duration);
    }
    // Stays hidden until Allocate activates it.
    sceneObject().SetActive(false);
}

void UIEffect::CancelTimer() {
    // The field is emptied first, so a Recycle called from within Stop would find no timer left to
    // stop.
    const auto timer = std::exchange(timeTask_, nullptr);
    if (timer && timer->isActive()) timer->Stop();
}

}  // namespace Orvane::UIKit
