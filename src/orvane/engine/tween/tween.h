#pragma once

#include <memory>

#include "orvane/base/lifetime/event.h"
#include "orvane/engine/scene/object.h"
#include "orvane/engine/tween/ease.h"

namespace Orvane {

/// A value moving over time; see "tweens.h" for the usual ones. It plays from the next Animation
/// stage on, whether or not anybody keeps it, on scaled time and with the default ease.
///
/// Copies are the same tween. One that is default-made, killed or complete does nothing when told
/// something. Yield it to wait for its end. A duration, delay, time scale or progress that is no
/// finite number raises an ArgumentError, as does a time scale under 0. Main thread only.
class Tween {
public:
    Tween() = default;

    /// `apply` gets the eased progress, from 0 to 1. When it is bound to an object, the tween ends
    /// with that.
    static Tween Start(float duration, Action<float> apply);

    /// Without completing them.
    static void KillAllOf(const Object& target);

    const Tween& SetEase(Ease ease) const;
    /// Before it first plays forwards, and again after a restart.
    const Tween& SetDelay(float seconds) const;
    const Tween& SetUnscaled(bool isUnscaled = true) const;
    /// A factor on this tween's own time.
    const Tween& SetTimeScale(float scale) const;
    /// The tween ends with that object, and with KillAllOf it.
    const Tween& SetTarget(Handle<Object> target) const;
    /// Without it, the tween only rests at either end, and can be played again.
    const Tween& SetAutoKill(bool killsItself) const;

    /// These add a listener. Start is the first step after the delay.
    const Tween& OnStart(const Action<>& listener) const;
    const Tween& OnUpdate(const Action<>& listener) const;
    const Tween& OnComplete(const Action<>& listener) const;

    void Pause() const;
    /// Pauses, and goes on from that share of its duration, kept from 0 to 1, when it is played.
    /// Applies nothing.
    void RestAt(float progress) const;
    void PlayForward() const;
    void PlayBackwards() const;
    /// Jumps to the beginning and plays forwards.
    void Restart() const;
    /// With `complete`, it first jumps to its end and tells its listeners.
    void Kill(bool complete = false) const;

    /// Not killed.
    explicit operator bool() const;
    bool isPlaying() const;
    bool IsDone() const { return !isPlaying(); }
    /// The share of its duration behind it.
    float progress() const;

    struct State;

private:
    const Tween& Change(const auto& change) const;

    std::shared_ptr<State> state_;
};

}  // namespace Orvane
