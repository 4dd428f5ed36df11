#include "orvane/services/effects/scene_effect.h"

#include "orvane/core/logging/log_util.h"

namespace Orvane::EffectKit {

using AssetsKit::RecycleMode;

constexpr float endless = -1;

ORVANE_REGISTER(SceneEffect);
ORVANE_REGISTER(SceneEffectWithTimeLine);

SceneEffect* SceneEffect::Take(const std::string& name, RecycleMode recycleMode) {
    Handle<SceneEffect> effect;
    if (recycleMode != RecycleMode::Recycle) {
        effect = AssetsKit::AssetsManager::Instance().LoadTemplateSync<SceneEffect>(name);
    } else if (const auto pool = Pool::PoolMgr::GetPool<SceneEffect>(Pool::PoolType::Res, name)) {
        effect = pool->Get();
    }
    if (effect) effect->SetRecycleMode(recycleMode);
    return effect.get();
}

void SceneEffect::OnCreate() {
    if (particle.empty()) {
        for (auto* system : GetComponentsInChildren<ParticleSystem>(true)) {
            particle.emplace_back(system);
        }
    }
    switch (durationType) {
        case SceneEffectDurationType::First:
            if (!particle.empty()) duration = particle.front()->duration;
            break;
        case SceneEffectDurationType::Max:
            for (const auto& system : particle) {
                duration = std::max(duration, system->duration);
                system->SetTime(0);
            }
            break;
        case SceneEffectDurationType::Custom: duration = customDuration; break;
        case SceneEffectDurationType::Always: duration = endless; break;
    }
}

SceneEffect& SceneEffect::SetIgnoreTimeScale(bool isIgnoreTimeScale) {
    isIgnoreTimeScale_ = isIgnoreTimeScale;
    return *this;
}

SceneEffect& SceneEffect::SetDuration(float seconds) {
    duration = seconds;
    return *this;
}

SceneEffect& SceneEffect::SetColor(Color color) {
    for (const auto& system : particle) system->startColor = color;
    return *this;
}

void SceneEffect::Play(Transform* parent, Vector3 worldPos, Vector3 localPos, Vector3 dir,
                       Vector3 scale, Callback callback) {
    auto& own = transform();
    own.SetParent(parent, Keep::LocalPose);
    own.SetPosition(worldPos);
    own.SetLocalPosition(own.localPosition() + localPos);
    own.SetLocalEulerAngles(dir);
    own.SetLocalScale(scale);
    Show(std::move(callback));
    if (!particle.empty()) return StartTimeTask();
    Core::LogUtil::LogErrorFormat("SceneEffect", "特效 {0} 里面没有粒子  请检查预制体是否正确",
                                  name());
}

void SceneEffect::Play(Transform* parent, Vector3 localPos, Vector3 localEulerAngle, Vector3 scale,
                       Callback callback) {
    transform().SetParent(parent, Keep::LocalPose);
    transform().SetLocalPosition(localPos);
    transform().SetLocalEulerAngles(localEulerAngle);
    transform().SetLocalScale(scale);
    Show(std::move(callback));
    StartTimeTask();
}

void SceneEffect::Play(Vector3 wordPos, Vector3 eulerAngle, Vector3 scale, Callback callback) {
    transform().SetPosition(wordPos);
    transform().SetEulerAngles(eulerAngle);
    transform().SetLocalScale(scale);
    Show(std::move(callback));
    StartTimeTask();
}

void SceneEffect::Show(Callback callback) {
    ++plays_;
    onPlayComplete_ = std::move(callback);
    sceneObject().SetActive(true);
    for (const auto& system : particle) system->Play();
    OnPlay();
}

void SceneEffect::StartTimeTask() {
    if (duration == endless) return;
    timeTasks_.push_back(TimeKit::TimeTask::Allocate(duration)
                             ->SetIgnoreTimeScale(isIgnoreTimeScale_)
                             ->AddEndListener({this, &SceneEffect::Finish})
                             ->Start());
}

void SceneEffect::Finish() {
    const auto plays = plays_;
    const auto timers = timeTasks_;
    Log::Guarded("The end of the effect " + name(), [this] { onPlayComplete_(*this); });
    if (plays_ == plays) {
        // Unless the callback recycled it, and another user may already hold it.
        if (timeTasks_ == timers) Recycle();
        return;
    }
    // Played again from the callback: the plays before are over, and the new one ends it.
    for (const auto& timer : timers) {
        if (std::erase(timeTasks_, timer) > 0) timer->Stop();
    }
}

void SceneEffect::Recycle() {
    EndPlay();
    RecyclableComponent::Recycle();
}

void SceneEffect::EndPlay() {
    for (const auto& timer : std::exchange(timeTasks_, {})) timer->Stop();
    onPlayComplete_ = {};
}

}  // namespace Orvane::EffectKit
