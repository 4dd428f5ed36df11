#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "orvane/base/lifetime/event.h"

namespace Orvane::TimeKit {

/// A countdown by frame time, which may repeat. While it runs it keeps itself alive.
///
///     TimeTask::Allocate(2)->AddEndListener({this, &Door::Close})->Start();
///
/// A task of one period ends with onComplete, onInterval, onAllCountComplete, onReset and onStop.
/// A listener may do anything to its own task: the task ends as the last listener left it, and
/// a listener that repeats the call that it is told of is not told again.
/// Main thread only.
class alignas(64) TimeTask {
public:
    using Ptr = std::shared_ptr<TimeTask>;

    /// `repeatCount` periods of `time` seconds; -1 is endless, and 0 is one. With `isNetTime`, a
    /// start before the network time is known waits for ActiveWaitTimeTask.
    static Ptr Allocate(float time, int repeatCount = 1, bool isNetTime = false);
    /// One period of `duration`, with onInterval every `interval` seconds.
    static Ptr Allocate(float interval, float duration, bool isNetTime = false);

    Ptr AddStartListener(const Action<>& listener) { return Add(onStart, listener); }
    Ptr AddResetListener(const Action<>& listener) { return Add(onReset, listener); }
    Ptr AddEndListener(const Action<>& listener) { return Add(onComplete, listener); }
    Ptr AddAllCountEndListener(const Action<>& listener) {
        return Add(onAllCountComplete, listener);
    }
    Ptr AddRunningListener(const Action<TimeTask&>& listener) { return Add(onUpdate, listener); }
    Ptr AddPauseListener(const Action<>& listener) { return Add(onPause, listener); }
    Ptr AddUnPauseListener(const Action<>& listener) { return Add(onUnPause, listener); }
    Ptr AddInterval(const Action<>& listener) { return Add(onInterval, listener); }
    Ptr SetIgnoreTimeScale(bool isIgnoreTimeScale);
    /// Lets the task count the time that the app spent without focus.
    Ptr SetFocusReset(bool isFocusReset);
    Ptr SetKey(std::string key);
    /// Asked at every advance; true stops the task without completing it.
    void SetStopPredicate(Delegate<bool()> predicate) { stopCondition_ = std::move(predicate); }

    Ptr Start();
    void Pause();
    void UnPause();
    /// Back to a full period, running or not as before.
    void Reset();
    void Restart();
    /// Resets the task and drops its listeners, but those of onReset and onUnPause, before any of
    /// them runs: what a listener adds stays. A stop asked for by its own listeners does nothing.
    void Stop();
    void ReduceRemainingTime(float value);
    /// Without telling any listener.
    void SetActive(bool isActive) {
        ++changeCount_;
        SetListed(isActive);
    }

    const std::string& Key() const { return key_; }
    bool isActive() const { return place_ != nowhere; }
    bool isComplete() const { return currentTime_ <= 0; }
    /// Left of this period.
    float currentTime() const { return static_cast<float>(currentTime_); }
    float targetTime() const { return targetTime_; }
    float interval() const { return interval_; }
    int repeatCount() const { return repeatCount_; }
    /// Counted only with a repeatCount above 1.
    int currentCount() const { return currentCount_; }
    float CurrentPosition() const {
        return static_cast<float>((targetTime_ - currentTime_) / targetTime_);
    }
    float LeftPercent() const { return static_cast<float>(currentTime_ / targetTime_); }
    int LeftCount() const { return std::max(0, repeatCount_ - currentCount_); }

    /// Advances, in the order they became active, the tasks that are active now. The TimeManager
    /// calls it each frame.
    static void Update();
    /// Deactivates all, and tells no listener.
    static void KillAll();
    /// Stops those with that key.
    static void KillAll(std::string_view key);
    /// The first active one, or null.
    static Ptr GetTimeTaskByKey(std::string_view key);
    /// For the game to call once the network time is known.
    static void ActiveWaitTimeTask();
    /// For the game to forward the app's focus changes to.
    static void OnApplicationFocus(bool focus);

private:
    static constexpr std::uint32_t nowhere = (1u << 31) - 1;

    /// The lists whose listeners are being told, one bit each.
    enum Telling : std::uint8_t {
        tellingStart = 1,
        tellingReset = 2,
        tellingRestart = 4,
        tellingPause = 8,
        tellingUnPause = 16,
    };

    TimeTask() = default;

    Ptr Self() const { return Ptr(self_); }
    Ptr Add(auto& event, const auto& listener) {
        event.Add(listener);
        return Self();
    }
    void SetListed(bool isListed);
    void Tell(const Event<>& listeners, Telling which);
    void Advance(double dt);
    void EndPeriod();
    void OnFocus(float addSeconds);
    static void CloseGaps();

    // What every advance reads fills the first cache line, which is all that a pass over many
    // running tasks has to wait for; of the stop condition, that is its first word.
    std::uint32_t place_ : 31 = nowhere;
    std::uint32_t isIgnoreTimeScale_ : 1 = false;
    float interval_ = 0;
    // Counted down in doubles: near ten hours a float rounds each frame's time away alike, and a
    // long task would end minutes early.
    double currentTime_ = 0;
    double curInterval_ = 0;

public:
    /// Without an interval, at every advance; also at the end of each period.
    Event<> onInterval;
    /// After each advance that leaves time.
    Event<TimeTask&> onUpdate;

private:
    Delegate<bool()> stopCondition_;

public:
    Event<> onStart;
    Event<> onRestart;
    Event<> onReset;
    Event<> onPause;
    Event<> onUnPause;
    /// At the end of each period.
    Event<> onComplete;
    Event<> onAllCountComplete;
    Event<> onStop;

private:
    float targetTime_ = 0;
    int repeatCount_ = 1;
    int currentCount_ = 0;
    /// Counts the starts, pauses, restarts, stops and activity changes, so that the end of a
    /// period sees whether a listener took the task over.
    unsigned changeCount_ = 0;
    std::uint8_t telling_ = 0;
    bool isStopping_ = false;
    bool isNetTime_ = false;
    bool isFocusReset_ = false;
    std::string key_;
    /// Set by Allocate; what the chained setters hand back.
    std::weak_ptr<TimeTask> self_;
};

}  // namespace Orvane::TimeKit
