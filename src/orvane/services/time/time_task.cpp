#include "orvane/services/time/time_task.h"

#include <algorithm>
#include <optional>
#include <vector>

#include "orvane/base/lifetime/immortal.h"
#include "orvane/base/lifetime/on_scope_exit.h"
#include "orvane/engine/host/log.h"
#include "orvane/services/time/time_manager.h"

namespace Orvane::TimeKit {
namespace {

/// How many tasks ahead a pass asks for memory, which is what it would otherwise wait for.
constexpr std::size_t lookAhead = 16;

struct Registry {
    /// A task that leaves only forgets its place, which is then a gap. So leaving takes no search,
    /// and the task lives to the end of the pass that is calling it.
    std::vector<TimeTask::Ptr> timeTasks;
    std::size_t gaps = 0;
    bool isPassRunning = false;
    std::vector<TimeTask::Ptr> waitNetTimeTasks;
    std::optional<double> focusStartTime;
};

}  // namespace

TimeTask::Ptr TimeTask::Allocate(float time, int repeatCount, bool isNetTime) {
    Ptr task(new TimeTask);
    task->self_ = task;
    task->currentTime_ = task->targetTime_ = std::max(time, 0.0f);
    task->repeatCount_ = repeatCount;
    task->isNetTime_ = isNetTime;
    return task;
}

TimeTask::Ptr TimeTask::Allocate(float interval, float duration, bool isNetTime) {
    auto task = Allocate(duration, 1, isNetTime);
    task->curInterval_ = task->interval_ = interval;
    return task;
}

TimeTask::Ptr TimeTask::SetIgnoreTimeScale(bool isIgnoreTimeScale) {
    isIgnoreTimeScale_ = isIgnoreTimeScale;
    return Self();
}

TimeTask::Ptr TimeTask::SetFocusReset(bool isFocusReset) {
    isFocusReset_ = isFocusReset;
    return Self();
}

TimeTask::Ptr TimeTask::SetKey(std::string key) {
    key_ = std::move(key);
    return Self();
}

TimeTask::Ptr TimeTask::Start() {
    auto self = Self();
    ++changeCount_;
    // Without the manager nothing would advance the task, so a start always makes it.
    const auto manager = TimeManager::Instance();
    if (isNetTime_ && !manager->isGetNetTime()) {
        Immortal<Registry>().waitNetTimeTasks.push_back(self);
    } else {
        SetListed(true);
        Tell(onStart, tellingStart);
    }
    return self;
}

void TimeTask::Pause() {
    ++changeCount_;
    SetListed(false);
    Tell(onPause, tellingPause);
}

void TimeTask::UnPause() {
    ++changeCount_;
    SetListed(true);
    Tell(onUnPause, tellingUnPause);
}

void TimeTask::Reset() {
    currentTime_ = targetTime_;
    curInterval_ = interval_;
    Tell(onReset, tellingReset);
}

void TimeTask::Restart() {
    const auto self = Self();
    const auto changes = ++changeCount_;
    Reset();
    if (changeCount_ != changes) return;  // An onReset listener stopped or paused it.
    SetListed(true);
    Tell(onRestart, tellingRestart);
}

void TimeTask::Stop() {
    if (isStopping_) return;
    const auto self = Self();
    isStopping_ = true;
    const OnScopeExit stopped([this] { isStopping_ = false; });
    ++changeCount_;
    if (isNetTime_) std::erase(Immortal<Registry>().waitNetTimeTasks, self);
    SetListed(false);
    // Dropped before any listener runs, so that what a listener adds or starts stays.
    const auto stopListeners = std::exchange(onStop, {});
    onStart = onRestart = onPause = onComplete = onAllCountComplete = onInterval = {};
    onUpdate.Clear();
    Reset();
    stopListeners();
}

void TimeTask::ReduceRemainingTime(float value) {
    if (currentTime_ > 0) currentTime_ = std::max(0.0, currentTime_ - value);
}

void TimeTask::SetListed(bool isListed) {
    if (isListed == isActive()) return;
    auto& registry = Immortal<Registry>();
    if (!isListed) {
        place_ = nowhere;
        ++registry.gaps;
        return;
    }
    auto self = Self();
    if (!registry.isPassRunning && registry.gaps > registry.timeTasks.size() / 2) CloseGaps();
    place_ = static_cast<std::uint32_t>(registry.timeTasks.size());
    registry.timeTasks.push_back(std::move(self));
}

void TimeTask::Tell(const Event<>& listeners, Telling which) {
    if ((telling_ & which) != 0) return;
    // A listener may drop the last hold on the task.
    const auto self = Self();
    telling_ |= which;
    const OnScopeExit told([this, which] { telling_ &= ~which; });
    listeners();
}

void TimeTask::CloseGaps() {
    auto& registry = Immortal<Registry>();
    auto& tasks = registry.timeTasks;
    std::size_t kept = 0;
    for (std::size_t i = 0; i < tasks.size(); ++i) {
        if (tasks[i]->place_ != i) continue;
        tasks[i]->place_ = kept;
        std::swap(tasks[kept++], tasks[i]);
    }
    registry.gaps = 0;
    // Let go of last, since the end of a listener's captures may start or stop other tasks.
    const std::vector left(std::move_iterator(tasks.begin() + kept),
                           std::move_iterator(tasks.end()));
    tasks.resize(kept);
}

void TimeTask::Update() {
    auto& registry = Immortal<Registry>();
    if (std::exchange(registry.isPassRunning, true)) return;
    // A time-scale change by a listener counts from the next frame, as for every other reader.
    const double scaled = Clock::deltaTime();
    const double unscaled = Clock::unscaledDeltaTime();
    for (std::size_t i = 0, count = registry.timeTasks.size(); i < count; ++i) {
        if (i + lookAhead < count) {
            const auto& coming = *registry.timeTasks[i + lookAhead];
            __builtin_prefetch(&coming);
        }
        auto& task = *registry.timeTasks[i];
        try {
            if (task.place_ == i) task.Advance(task.isIgnoreTimeScale_ ? unscaled : scaled);
        } catch (...) {
            Log::Escaped(task.key_.empty() ? "A timer" : "The timer " + task.key_);
        }
    }
    registry.isPassRunning = false;
    if (registry.gaps > 0) CloseGaps();
}

[[gnu::always_inline]] inline void TimeTask::Advance(double dt) {
    currentTime_ = std::max(0.0, currentTime_ - dt);
    curInterval_ -= dt;
    if (curInterval_ <= 0) {
        curInterval_ = interval_;
        onInterval();
        if (place_ == nowhere) return;  // A listener paused or stopped it.
    }
    if (stopCondition_ && stopCondition_()) return Stop();
    if (currentTime_ <= 0) return EndPeriod();
    if (dt != 0) onUpdate(*this);
}

void TimeTask::EndPeriod() {
    SetListed(false);
    if (repeatCount_ > 1) ++currentCount_;
    // Whatever a listener does to the task, such as starting, pausing or stopping it, stands.
    const auto changes = changeCount_;
    onComplete();
    onInterval();
    if (changeCount_ != changes) return;

    if (repeatCount_ == -1 || (repeatCount_ > 1 && currentCount_ < repeatCount_)) return Restart();
    onAllCountComplete();
    if (changeCount_ == changes) Stop();
}

void TimeTask::KillAll() {
    // A task at the end of its period is among them too, so that it does not repeat.
    for (const auto& task : Immortal<Registry>().timeTasks) task->SetActive(false);
}

void TimeTask::KillAll(std::string_view key) {
    const auto tasks = Immortal<Registry>().timeTasks;
    for (const auto& task : tasks) {
        if (task->isActive() && task->key_ == key) task->Stop();
    }
}

TimeTask::Ptr TimeTask::GetTimeTaskByKey(std::string_view key) {
    const auto& tasks = Immortal<Registry>().timeTasks;
    for (std::size_t i = 0; i < tasks.size(); ++i) {
        if (tasks[i]->place_ == i && tasks[i]->key_ == key) return tasks[i];
    }
    return nullptr;
}

void TimeTask::ActiveWaitTimeTask() {
    // Taken out first: while the time is still unknown, each goes back into the queue.
    for (const auto& task : std::exchange(Immortal<Registry>().waitNetTimeTasks, {})) task->Start();
}

void TimeTask::OnApplicationFocus(bool focus) {
    auto& registry = Immortal<Registry>();
    const auto lostAt = std::exchange(registry.focusStartTime, std::nullopt);
    if (!focus) registry.focusStartTime = Clock::realTime();
    if (!focus || !lostAt) return;

    const auto away = static_cast<float>(Clock::realTime() - *lostAt);
    for (std::size_t i = 0; const auto& task : registry.timeTasks) {
        if (task->place_ == i++) task->OnFocus(away);
    }
}

void TimeTask::OnFocus(float addSeconds) {
    if (!isFocusReset_) return;
    if (repeatCount_ == 1 || repeatCount_ == -1) {
        ReduceRemainingTime(addSeconds);
    } else {
        currentCount_ += static_cast<int>(addSeconds);
    }
}

}  // namespace Orvane::TimeKit
