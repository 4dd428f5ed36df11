#pragma once

#include <vector>

#include "orvane/engine/animation/timeline_player.h"
#include "orvane/engine/particles/particle_system.h"
#include "orvane/services/pools/recyclable_component.h"
#include "orvane/services/time/time_task.h"

namespace Orvane::EffectKit {

/// How long an effect plays: as its first particle system, as its longest, for `customDuration`, or
/// until its owner recycles it.
enum class SceneEffectDurationType { First, Max, Custom, Always };
ORVANE_DESCRIBE_ENUM(SceneEffectDurationType, First, Max, Custom, Always)

/// On the root of a particle effect's template. It recycles itself when it has played.
///
///     SceneEffect::Allocate("Spark.prefab", RecycleMode::Recycle)->Play(hit, {}, Vector3(1));
///
/// A pooled effect keeps its duration and colour for its next user. Main thread only.
class SceneEffect : public AssetsKit::RecyclableComponent<SceneEffect> {
public:
    using Callback = Action<SceneEffect&>;

    /// Not set when the template is missing, or its effect is no T.
    template <std::derived_from<SceneEffect> T = SceneEffect>
    static Handle<T> Allocate(const std::string& name, AssetsKit::RecycleMode recycleMode) {
        auto* effect = Take(name, recycleMode);
        auto* wanted = dynamic_cast<T*>(effect);
        if (effect && !wanted) effect->Recycle();
        return wanted;
    }

    SceneEffect& SetIgnoreTimeScale(bool isIgnoreTimeScale);
    /// -1 for no end.
    SceneEffect& SetDuration(float seconds);
    SceneEffect& SetColor(Color color);

    /// Under `parent`, at `worldPos` moved by `localPos`.
    virtual void Play(Transform* parent, Vector3 worldPos, Vector3 localPos, Vector3 dir,
                      Vector3 scale, Callback callback = {});
    virtual void Play(Transform* parent, Vector3 localPos, Vector3 localEulerAngle, Vector3 scale,
                      Callback callback = {});
    virtual void Play(Vector3 wordPos, Vector3 eulerAngle, Vector3 scale, Callback callback = {});

    void OnCreate() override;
    void Recycle() override;

    /// Left empty, all that are under the object.
    std::vector<Handle<ParticleSystem>> particle;
    SceneEffectDurationType durationType{};
    float customDuration = 0;
    float duration = 0;

protected:
    /// Once it is placed and shown.
    virtual void OnPlay() {}
    void OnRecycle() override { EndPlay(); }
    void OnDispose() override { EndPlay(); }

private:
    static SceneEffect* Take(const std::string& name, AssetsKit::RecycleMode recycleMode);

    void Show(Callback callback);
    void StartTimeTask();
    void Finish();
    void EndPlay();

    bool isIgnoreTimeScale_ = false;
    /// One for each Play since it was allocated; the first to end recycles it.
    std::vector<TimeKit::TimeTask::Ptr> timeTasks_;
    Callback onPlayComplete_;
    /// Counts the plays, so that the end of one sees whether its callback played the effect again.
    unsigned plays_ = 0;

    ORVANE_DESCRIBE(SceneEffect, (Recyclable),
                    (particle, durationType, customDuration, duration, isIgnoreTimeScale_));
};

/// Also plays a timeline.
class SceneEffectWithTimeLine : public SceneEffect {
public:
    Handle<TimelinePlayer> pd;

protected:
    void OnPlay() override { pd->Play(); }

    ORVANE_DESCRIBE(SceneEffectWithTimeLine, (SceneEffect), (pd));
};

}  // namespace Orvane::EffectKit
