#include "orvane/engine/tween/tween.h"

#include <algorithm>
#include <vector>

#include "orvane/base/lifetime/immortal.h"
#include "orvane/base/math/number_bounds.h"
#include "orvane/base/reflection/type_name.h"
#include "orvane/engine/host/clock.h"
#include "orvane/engine/host/engine.h"
#include "orvane/engine/host/log.h"

namespace Orvane {

struct Tween::State {
    bool isAlive() const { return apply && (target || !target.isSet()); }

    /// Also lets go of what the callbacks hold.
    void Kill() {
        apply = nullptr;
        onStart = onUpdate = onComplete = {};
    }

    void MoveTo(double newProgress) {
        progress = newProgress;
        if (!std::exchange(hasStarted, true)) onStart();
        if (isAlive()) apply(ApplyEase(ease, static_cast<float>(progress)));
        onUpdate();
    }

    void Complete() {
        const bool wasBackwards = isBackwards;
        isCompleting = true;
        MoveTo(1);
        isCompleting = false;
        // A listener of the last step that restarted or reversed the tween, or moved it off its
        // end, has the last word.
        if (!isAlive() || progress < 1 || isBackwards != wasBackwards) return;
        isPlaying = false;
        const auto listeners = onComplete;
        if (killsItself) Kill();
        listeners();
    }

    void Step() {
        double seconds = (isUnscaled ? Clock::unscaledDeltaTime() : Clock::deltaTime()) * timeScale;
        if (seconds <= 0) return;
        if (!isBackwards) {
            const double waiting = std::clamp(delay - waited, 0.0, seconds);
            waited += waiting;
            seconds -= waiting;
            if (waited < delay) return;
        }

        // Within a microsecond of its end it has ended, however long it is.
        const double share = duration > 0 ? seconds / duration : 1;
        if (isBackwards) {
            isPlaying = progress > share;
            MoveTo(isPlaying ? progress - share : 0);
        } else if (duration > 0 && (1 - progress - share) * duration > 1e-6) {
            MoveTo(progress + share);
        } else {
            Complete();
        }
    }

    Action<float> apply;
    Handle<Object> target;
    Event<> onStart;
    Event<> onUpdate;
    Event<> onComplete;
    float duration = 0;
    // Summed in doubles, in which the shares of a tween of hours are not rounded away.
    double progress = 0;
    float delay = 0;
    double waited = 0;
    float timeScale = 1;
    Ease ease = defaultEase;
    bool isPlaying = true;
    bool isBackwards = false;
    bool isUnscaled = false;
    bool killsItself = true;
    bool hasStarted = false;
    /// While the last step's listeners run, before the completion's.
    bool isCompleting = false;
};

namespace {

struct LiveTweens {
    LiveTweens() {
        Engine::AddSystem(FrameStage::Animation, "Tweens", [this] { Step(); });
    }

    void Step() {
        // Those that a listener starts wait for the next frame.
        for (std::size_t i = 0, count = all.size(); i < count; ++i) {
            auto& tween = *all[i];
            try {
                if (tween.isPlaying && tween.isAlive()) tween.Step();
            } catch (...) {
                const auto* target = tween.target.get();
                Log::Escaped(target ? "A tween of a " + ShortNameOf(typeid(*target)) : "A tween");
                tween.Kill();
            }
        }
        // Killed first and erased after, since letting go of a callback may start another tween.
        for (std::size_t i = 0; i < all.size(); ++i) {
            if (!all[i]->isAlive()) all[i]->Kill();
        }
        std::erase_if(all, [](const auto& tween) { return !tween->isAlive(); });
    }

    std::vector<std::shared_ptr<Tween::State>> all;
};

}  // namespace

Tween Tween::Start(float duration, Action<float> apply) {
    CheckNumber<ArgumentError>("A tween's duration", duration);
    Tween tween;
    tween.state_ = std::make_shared<State>();
    tween.state_->duration = duration;
    tween.state_->apply = std::move(apply);
    Immortal<LiveTweens>().all.push_back(tween.state_);
    return tween;
}

void Tween::KillAllOf(const Object& target) {
    auto& all = Immortal<LiveTweens>().all;
    for (std::size_t i = 0; i < all.size(); ++i) {
        if (all[i]->target.get() == &target) all[i]->Kill();
    }
}

const Tween& Tween::Change(const auto& change) const {
    // The list of live tweens keeps the state, should a listener overwrite this handle.
    if (*this) change(*state_);
    return *this;
}

const Tween& Tween::SetEase(Ease ease) const {
    return Change([=](State& state) { state.ease = ease; });
}

const Tween& Tween::SetDelay(float seconds) const {
    CheckNumber<ArgumentError>("A tween's delay", seconds);
    return Change([=](State& state) { state.delay = seconds; });
}

const Tween& Tween::SetUnscaled(bool isUnscaled) const {
    return Change([=](State& state) { state.isUnscaled = isUnscaled; });
}

const Tween& Tween::SetTimeScale(float scale) const {
    CheckNumber<ArgumentError>("A tween's time scale", scale, 0);
    return Change([=](State& state) { state.timeScale = scale; });
}

const Tween& Tween::SetTarget(Handle<Object> target) const {
    return Change([=](State& state) { state.target = target; });
}

const Tween& Tween::SetAutoKill(bool killsItself) const {
    return Change([=](State& state) { state.killsItself = killsItself; });
}

const Tween& Tween::OnStart(const Action<>& listener) const {
    return Change([&](State& state) { state.onStart.Add(listener); });
}

const Tween& Tween::OnUpdate(const Action<>& listener) const {
    return Change([&](State& state) { state.onUpdate.Add(listener); });
}

const Tween& Tween::OnComplete(const Action<>& listener) const {
    return Change([&](State& state) { state.onComplete.Add(listener); });
}

void Tween::Pause() const {
    Change([](State& state) { state.isPlaying = false; });
}

void Tween::RestAt(float progress) const {
    CheckNumber<ArgumentError>("A tween's progress", progress);
    Change([=](State& state) {
        state.isPlaying = false;
        state.progress = std::clamp(progress, 0.0f, 1.0f);
        state.hasStarted |= progress > 0;
    });
}

void Tween::PlayForward() const {
    Change([](State& state) {
        state.isBackwards = false;
        state.isPlaying = state.progress < 1;
    });
}

void Tween::PlayBackwards() const {
    Change([](State& state) {
        state.isBackwards = true;
        state.isPlaying = state.progress > 0;
    });
}

void Tween::Restart() const {
    Change([](State& state) {
        state.progress = state.waited = 0;
        state.isBackwards = false;
        state.isPlaying = true;
        if (state.hasStarted) state.apply(0);
    });
}

void Tween::Kill(bool complete) const {
    Change([=](State& state) {
        if (complete && state.progress < 1) state.Complete();
        // Asked by a listener of the last step: the completion that is running tells its own
        // listeners first, and then ends the tween.
        if (complete && state.isCompleting) return void(state.killsItself = true);
        state.Kill();
    });
}

Tween::operator bool() const {
    return state_ && state_->isAlive();
}

bool Tween::isPlaying() const {
    return *this && state_->isPlaying;
}

float Tween::progress() const {
    return state_ ? static_cast<float>(state_->progress) : 0;
}

}  // namespace Orvane
