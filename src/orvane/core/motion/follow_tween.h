#pragma once

#include <memory>

#include "orvane/base/lifetime/locked_event.h"
#include "orvane/base/math/float_curve.h"
#include "orvane/engine/scene/scene_object.h"

namespace Orvane::Core {

/// Something that is told its id in a chain of calls.
template <class T1, class T2>
class ISetID {
public:
    virtual ~ISetID() = default;

    virtual T1 ID() const = 0;
    virtual T2 SetID(T1 id) = 0;
};

namespace TweenManager {

/// Advances every follower once. The game calls it each frame when it uses any.
void Update();

}  // namespace TweenManager

/// Moves a transform toward another, moving one until it gets there. It lives until it completes
/// or is killed. Its id is the address of any object, and is only compared. Main thread only.
class FollowTween : public ISetID<const void*, std::shared_ptr<FollowTween>>,
                    public std::enable_shared_from_this<FollowTween> {
public:
    using Ptr = std::shared_ptr<FollowTween>;

    /// `speed` is in distance per second, of unscaled time unless SetUpdate says otherwise. A speed
    /// that is no finite number of at least 0, or an offset that is not finite, raises an
    /// ArgumentError; so do such numbers given to the settings below.
    static Ptr Create(Handle<Transform> self, Handle<Transform> target, float speed,
                      Vector3 offset = {});

    // Listeners may be added and removed from any thread; they are called on the main thread.

    /// Kept for the caller; never raised.
    LockedEvent<> onStart;
    /// After each move, with the time since the follower began.
    LockedEvent<float> onUpdate;
    LockedEvent<> onComplete;

    Ptr OnComplete(const Action<>& callback);
    Ptr OnStart(const Action<>& callback);
    Ptr SetUpdate(bool ignoreTimeScale);
    /// With more than one key, the curve gives the speed over time. Its keys go by ascending time.
    /// Where its slopes take it below 0 the follower rests, and where past every float it goes at
    /// the largest.
    Ptr SetEasa(FloatCurve curve);
    Ptr SetSpeed(float value);
    Ptr SetDelay(float delayFly);
    Ptr SetID(const void* id) override;
    const void* ID() const override { return id_; }

    float currTime() const { return static_cast<float>(currTime_); }
    bool isComplete() const { return isComplete_; }

    void Complete();
    /// Without raising onComplete. With `complete`, the transform jumps to the goal.
    void Kill(bool complete);
    /// Only stops it being advanced.
    void Dispose() { isDisposed_ = true; }

    static void Kill(const void* id);
    static void Pause(const void* id);
    static void Resume(const void* id);
    static void KillAll();

private:
    friend void TweenManager::Update();

    FollowTween() = default;

    void Step();
    Vector3 goal() const { return target_->position() + offset_; }

    Handle<Transform> self_;
    Handle<Transform> target_;
    Vector3 offset_;
    float speed_ = 0;
    FloatCurve curve_;
    /// Doubles, so that a follower that waits or keeps at its target for hours still counts each
    /// frame.
    double delayTime_ = 0;
    double currTime_ = 0;
    const void* id_ = nullptr;
    bool ignoreTimeScale_ = true;
    bool isPause_ = false;
    bool isReadyComplete_ = false;
    bool isComplete_ = false;
    bool isDisposed_ = false;
};

namespace TransformExtender {

inline FollowTween::Ptr DoFollow(Transform& tra, Transform& target, float speed,
                                 Vector3 offset = {}) {
    return FollowTween::Create(tra, target, speed, offset);
}

}  // namespace TransformExtender
}  // namespace Orvane::Core
