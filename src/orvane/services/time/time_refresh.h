#pragma once

#include <memory>
#include <string>

#include "orvane/base/lifetime/delegate.h"
#include "orvane/base/time/date_time.h"

namespace Orvane::TimeKit {

enum class TimeRefreshType { Everyday, Week, Month, IntervalDay, IntervalHour };
ORVANE_DESCRIBE_ENUM(TimeRefreshType, Everyday, Week, Month, IntervalDay, IntervalHour)

enum class TimeRefreshUpdateType {
    /// After a time-out the schedule goes on by itself.
    Always,
    /// It waits for ReStart.
    WaitSure,
};
ORVANE_DESCRIBE_ENUM(TimeRefreshUpdateType, Always, WaitSure)

/// Tells the game when a periodic reset is due, by the network clock. The TimeRefreshManager makes
/// schedules and checks them. Main thread only.
class TimeRefresh : public std::enable_shared_from_this<TimeRefresh> {
public:
    using Ptr = std::shared_ptr<TimeRefresh>;

    virtual ~TimeRefresh() = default;

    /// For the game; the framework does not maintain them.
    DateTime lastDateTime;
    bool isWaitSure = false;

    const std::string& key() const { return key_; }
    TimeRefreshUpdateType updateType() const { return updateType_; }
    DateTime targetDateTime() const { return targetDateTime_; }
    /// As of the last check.
    TimeSpan leftTimeSpan() const { return leftTimeSpan_; }
    bool isStart() const { return isStart_; }
    bool isTimeOut() const { return isTimeOut_; }
    /// Whether the network time is known, without which nothing is checked.
    static bool isActive();
    /// The network clock, plus the debug day offset in a debug app.
    static DateTime GetNetNow();

    virtual TimeRefreshType refreshType() const = 0;
    /// Seconds of real time between checks.
    virtual int interval() const { return 1; }
    virtual void Init(DateTime targetDateTime) { targetDateTime_ = targetDateTime; }
    virtual void Update();

    /// Replaces the callback before it.
    Ptr AddTimeOutCallback(Action<> callback);
    Ptr Start();
    void Stop();
    void StopAndRemove();
    /// Computes and saves the next due time.
    void Reset();
    void ReStart();

protected:
    TimeRefresh(std::string key, TimeRefreshUpdateType updateType)
        : key_(std::move(key)), updateType_(updateType) {}

    virtual bool OnTimeUpdate() { return GetNetNow() >= targetDateTime_; }
    virtual void OnTimeOut();
    /// Calls SetDue with the next due time.
    virtual void OnTimeReset() = 0;

    void SetDue(DateTime due, std::string_view logTag, std::string_view logFormat);

private:
    std::string key_;
    TimeRefreshUpdateType updateType_;
    DateTime targetDateTime_;
    TimeSpan leftTimeSpan_;
    bool isStart_ = false;
    bool isTimeOut_ = false;
    bool wasStopped_ = false;
    Action<> onTimeOutCallback_;
    double lastCheckTime_ = 0;
};

/// Always tomorrow at that hour, also when the hour is still ahead today.
class TimeRefresh_Everyday : public TimeRefresh {
public:
    TimeRefresh_Everyday(std::string key, TimeRefreshUpdateType updateType, int refreshHour)
        : TimeRefresh(std::move(key), updateType), refreshHour(refreshHour) {}
    TimeRefreshType refreshType() const override { return TimeRefreshType::Everyday; }

    int refreshHour;

protected:
    void OnTimeReset() override;
};

/// One to seven days ahead.
class TimeRefresh_Week : public TimeRefresh {
public:
    TimeRefresh_Week(std::string key, TimeRefreshUpdateType updateType, DayOfWeek dayOfWeek,
                     int refreshHour)
        : TimeRefresh(std::move(key), updateType), dayOfWeek(dayOfWeek), refreshHour(refreshHour) {}
    TimeRefreshType refreshType() const override { return TimeRefreshType::Week; }

    DayOfWeek dayOfWeek;
    int refreshHour;

protected:
    void OnTimeReset() override;
};

/// In the next month, on that day or on its last.
class TimeRefresh_Month : public TimeRefresh {
public:
    TimeRefresh_Month(std::string key, TimeRefreshUpdateType updateType, int refreshDay,
                      int refreshHour)
        : TimeRefresh(std::move(key), updateType),
          refreshDay(refreshDay),
          refreshHour(refreshHour) {}
    TimeRefreshType refreshType() const override { return TimeRefreshType::Month; }

    int refreshDay;
    int refreshHour;

protected:
    void OnTimeReset() override;
};

/// Due the interval after each reset; one that reaches beyond the year 9999 is due at its end.
class TimeRefresh_IntervalDay : public TimeRefresh {
public:
    TimeRefresh_IntervalDay(std::string key, TimeRefreshUpdateType updateType, int intervalDay)
        : TimeRefresh(std::move(key), updateType), intervalDay(intervalDay) {}
    TimeRefreshType refreshType() const override { return TimeRefreshType::IntervalDay; }

    int intervalDay;

protected:
    void OnTimeReset() override;
};

/// Due the interval after each reset; one that reaches beyond the year 9999 is due at its end.
class TimeRefresh_IntervalHour : public TimeRefresh {
public:
    TimeRefresh_IntervalHour(std::string key, TimeRefreshUpdateType updateType, int intervalHour)
        : TimeRefresh(std::move(key), updateType), intervalHour(intervalHour) {}
    TimeRefreshType refreshType() const override { return TimeRefreshType::IntervalHour; }

    int intervalHour;

protected:
    void OnTimeReset() override;
};

}  // namespace Orvane::TimeKit
