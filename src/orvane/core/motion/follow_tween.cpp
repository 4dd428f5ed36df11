#include "orvane/core/motion/follow_tween.h"

#include <algorithm>
#include <limits>
#include <vector>

#include "orvane/base/lifetime/immortal.h"
#include "orvane/base/math/number_bounds.h"
#include "orvane/engine/host/log.h"

namespace Orvane::Core {
namespace {

/// In the order made. Those that have ended leave at the next update.
struct TweenList : std::vector<FollowTween::Ptr> {
    /// How many updates are under way: a listener may call one inside another.
    int updates = 0;
};

/// A number that is not finite would put the transform nowhere, or keep the follower for ever.
float Checked(float number, std::string_view what, double least = 0) {
    CheckNumber<ArgumentError>(Format("A follower's {0}", what), number, least);
    return number;
}

}  // namespace

void TweenManager::Update() {
    auto& followers = Immortal<TweenList>();
    const auto hasEnded = [](const FollowTween::Ptr& one) {
        return one->isComplete_ || one->isDisposed_;
    };
    ++followers.updates;
    for (std::size_t i = 0; i < followers.size(); ++i) {
        if (!hasEnded(followers[i])) Log::Guarded("A follower", [&] { followers[i]->Step(); });
    }
    // Only the outermost lets go of the ended, since one of them may be stepping further out.
    if (--followers.updates == 0) std::erase_if(followers, hasEnded);
}

FollowTween::Ptr FollowTween::Create(Handle<Transform> self, Handle<Transform> target, float speed,
                                     Vector3 offset) {
    CheckNumbers<ArgumentError>("A follower's offset", offset);
    const Ptr follower(new FollowTween);
    follower->self_ = self;
    follower->target_ = target;
    follower->speed_ = Checked(speed, "speed");
    follower->offset_ = offset;
    return Immortal<TweenList>().emplace_back(follower);
}

FollowTween::Ptr FollowTween::OnComplete(const Action<>& callback) {
    onComplete.Add(callback);
    return shared_from_this();
}

FollowTween::Ptr FollowTween::OnStart(const Action<>& callback) {
    onStart.Add(callback);
    return shared_from_this();
}

FollowTween::Ptr FollowTween::SetUpdate(bool ignoreTimeScale) {
    ignoreTimeScale_ = ignoreTimeScale;
    return shared_from_this();
}

FollowTween::Ptr FollowTween::SetEasa(FloatCurve curve) {
    for (const auto& key : curve.keys) {
        Checked(key.time, "curve's time", -anyFinite);
        Checked(key.value, "curve's speed");
        Checked(key.inTangent, "curve's slope", -anyFinite);
        Checked(key.outTangent, "curve's slope", -anyFinite);
    }
    if (!std::ranges::is_sorted(curve.keys, {}, &CurveKey::time)) {
        throw ArgumentError("A follower's curve must have its keys by ascending time");
    }
    curve_ = std::move(curve);
    return shared_from_this();
}

FollowTween::Ptr FollowTween::SetSpeed(float value) {
    speed_ = Checked(value, "speed");
    return shared_from_this();
}

FollowTween::Ptr FollowTween::SetDelay(float delayFly) {
    // Any delay under 0 is none.
    delayTime_ = Checked(delayFly, "delay", -anyFinite);
    return shared_from_this();
}

FollowTween::Ptr FollowTween::SetID(const void* id) {
    id_ = id;
    return shared_from_this();
}

void FollowTween::Complete() {
    // As Kill(false), but the listeners that the clearing takes are called.
    isComplete_ = true;
    onStart.Clear();
    onComplete.CallAndClear();
}

void FollowTween::Kill(bool complete) {
    if (complete && self_ && target_) self_->SetPosition(goal());
    isComplete_ = true;
    onStart.Clear();
    onComplete.Clear();
}

void FollowTween::Kill(const void* id) {
    auto& followers = Immortal<TweenList>();
    // By place: the end of a listener's captures may make another follower, which goes too.
    for (std::size_t i = 0; i < followers.size(); ++i) {
        if (followers[i]->id_ == id) followers[i]->Kill(false);
    }
}

void FollowTween::Pause(const void* id) {
    for (const auto& follower : Immortal<TweenList>()) follower->isPause_ |= follower->id_ == id;
}

void FollowTween::Resume(const void* id) {
    for (const auto& follower : Immortal<TweenList>()) follower->isPause_ &= follower->id_ != id;
}

void FollowTween::KillAll() {
    auto& followers = Immortal<TweenList>();
    // By place, as in Kill(id).
    for (std::size_t i = 0; i < followers.size(); ++i) followers[i]->Kill(false);
}

void FollowTween::Step() {
    if (isPause_) return;
    if (!self_ || !target_) return Complete();
    if (isReadyComplete_) {
        self_->SetPosition(goal());
        return Complete();
    }

    const float dt = ignoreTimeScale_ ? Clock::unscaledDeltaTime() : Clock::deltaTime();
    currTime_ += dt;
    if (curve_.keys.size() > 1) {
        // Between keys steep slopes may run past every float, or below 0, where no key is.
        const float curved = curve_.Evaluate(currTime());
        speed_ = curved > 0 ? std::min(curved, std::numeric_limits<float>::max()) : 0;
    }
    delayTime_ = std::max(delayTime_ - dt, 0.0);
    if (delayTime_ > 0) return;

    const auto way = goal() - self_->position();
    const float distance = glm::length(way);
    const float stride = speed_ * dt;
    self_->SetPosition(self_->position() + Math::Normalized(way) * stride);
    onUpdate(currTime());
    // A short stride can pass the goal without ever coming within the first bound.
    isReadyComplete_ = distance <= 4 * stride * stride || distance <= stride;
}

}  // namespace Orvane::Core
