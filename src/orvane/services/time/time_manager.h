#pragma once

#include <optional>
#include <string>

#include "orvane/base/time/date_time.h"
#include "orvane/core/managers/scene_singleton.h"
#include "orvane/engine/host/application.h"
#include "orvane/engine/routines/task.h"

namespace Orvane::TimeKit {

struct TimeInfo {
    std::string currentTime;
    ORVANE_DESCRIBE(TimeInfo, (), (currentTime));
};

/// The time service's answer.
struct TimeData {
    int code = 0;
    std::string msg;
    TimeInfo data;
    ORVANE_DESCRIBE(TimeData, (), (code, msg, data));
};

/// The game's time, which changing the phone's clock cannot move: fetched once from the time
/// service, and then counted on in whole seconds of real time. It also drives the frame timers.
/// Main thread only.
class TimeManager : public Core::SceneSingleton<TimeManager> {
public:
    /// Once, when the time becomes known.
    Event<> onGetNetTime;
    /// With the new time, in each frame in which it moved on.
    Event<DateTime> onSecondRunning;

    using SceneSingleton::Init;
    /// Completes when the time is known or cannot be had now. It is then fetched again whenever the
    /// network comes back, while attempts remain.
    Core::AsyncProcess Init(Core::AsyncProcess process) override;

    /// The device's time until the network's is known.
    DateTime NetTime() const { return isGetNetTime_ ? curTime_ : DeviceTime(); }
    static DateTime DeviceTime() { return DateTime::Now(); }

    bool isGetNetTime() const { return isGetNetTime_; }
    /// Turned on without a fetch, the clock starts from the device's time.
    void SetIsGetNetTime(bool isKnown);

    void AddOnGetNetTimeListener(const Action<>& action) { onGetNetTime.Add(action); }

    /// Multiplies the time scale by `scale`, and scales the physics step to match.
    void SetTimeScale(float scale);

protected:
    void OnFrame() override;
    void OnFocusChanged(bool hasFocus) override;

private:
    void OnNetStateChanged(Reachability);
    Task<> InitNetTime(Core::AsyncProcess process);
    void ReadAnswer(const std::string& answer);
    void SetClock(DateTime time);
    void OnTimeRun();

    DateTime curTime_;
    /// The real time at which the clock showed exactly curTime_.
    double curTimeSince_ = 0;
    bool isGetNetTime_ = false;
    bool isFetching_ = false;
    /// Failed attempts, of all fetches together.
    int currentRetry_ = 0;
    std::optional<double> focusStartTime_;
    float originalFixedDeltaTime_ = Clock::physicsStep();
};

}  // namespace Orvane::TimeKit
