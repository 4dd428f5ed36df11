/*
 * Decides when a schedule is due by comparing the network clock with targetDateTime_, which each
 * kind computes in its OnTimeReset. A started schedule that reaches it has the manager save the
 * time-out, then runs its callback. An Always schedule next resets itself, while a WaitSure one
 * stays timed out, and so unchecked, until it is reset.
 */
#include "orvane/services/time/time_refresh.h"

#include <algorithm>

#include "orvane/content/config/app_config.h"
#include "orvane/core/logging/log_util.h"
#include "orvane/engine/storage/preferences.h"
#include "orvane/services/time/time_manager.h"
#include "orvane/services/time/time_refresh_manager.h"

namespace Orvane::TimeKit {
namespace {

DateTime AtHour(DateTime day, int hour) {
    return {day.year(), day.month(), day.day(), hour};
}

/// An interval may reach beyond the dates: its schedule is then due at the last one, so that it
/// fires once and not again, instead of failing at each reset and firing at every start.
DateTime LastDate() {
    return {9999, 12, 31, 23, 59, 59};
}

}  // namespace

bool TimeRefresh::isActive() {
    return TimeManager::Instance()->isGetNetTime();
}

DateTime TimeRefresh::GetNetNow() {
    const auto& app = Config::AppConfig::entity;
    const bool isDebug = app && app->appType == AssetsKit::AppType::Debug;
    return TimeManager::Instance()->NetTime().AddDays(isDebug ? Preferences::GetInt("AddDays") : 0);
}

void TimeRefresh::Update() {
    if (!isStart_ || isTimeOut_ || !isActive()) return;
    if (Clock::realTime() - lastCheckTime_ <= interval()) return;
    lastCheckTime_ = Clock::realTime();

    if (OnTimeUpdate()) {
        isTimeOut_ = true;
        // Changed before the callback, which may stop or restart the schedule. wasStopped_ then
        // tells of a Stop made since, after which an Always schedule gets its next due time but
        // does not go on.
        isStart_ = wasStopped_ = false;
        OnTimeOut();
        Log::Guarded("The schedule " + key_, onTimeOutCallback_);
        if (updateType_ == TimeRefreshUpdateType::Always) {
            Reset();
            isStart_ |= !wasStopped_;
        }
    }
    leftTimeSpan_ = targetDateTime_ - GetNetNow();
}

TimeRefresh::Ptr TimeRefresh::AddTimeOutCallback(Action<> callback) {
    onTimeOutCallback_ = std::move(callback);
    return shared_from_this();
}

TimeRefresh::Ptr TimeRefresh::Start() {
    isStart_ = true;
    return shared_from_this();
}

void TimeRefresh::Stop() {
    isStart_ = false;
    wasStopped_ = true;
}

void TimeRefresh::StopAndRemove() {
    Stop();
    TimeRefreshManager::Instance()->Remove(shared_from_this());
}

void TimeRefresh::Reset() {
    // Must come first, as the manager saves the due time that this sets.
    OnTimeReset();
    TimeRefreshManager::Instance()->OnTimeReset(*this);
    isTimeOut_ = false;
}

void TimeRefresh::ReStart() {
    Reset();
    isStart_ = true;
}

void TimeRefresh::OnTimeOut() {
    TimeRefreshManager::Instance()->OnTimeOut(*this);
}

void TimeRefresh::SetDue(DateTime due, std::string_view logTag, std::string_view logFormat) {
    targetDateTime_ = due;
    Core::LogUtil::LogFormat(logTag, logFormat, due.ToString("yyyy-MM-dd HH:mm:ss"));
}

void TimeRefresh_Everyday::OnTimeReset() {
    SetDue(AtHour(GetNetNow().AddDays(1), refreshHour), "Daily_EverydayNHour",
           "OnTimeReset:下次到期时间：{0}");
}

void TimeRefresh_Week::OnTimeReset() {
    const auto now = GetNetNow();
    // Adding 7 keeps the remainder from going negative: from day 5 to day 2 it is (2 - 5 + 7) % 7
    // = 4 days. On the day itself it is 0, which becomes a full week below.
    const int days = (static_cast<int>(dayOfWeek) - static_cast<int>(now.dayOfWeek()) + 7) % 7;
    SetDue(AtHour(now.AddDays(days == 0 ? 7 : days), refreshHour), "Daily_Week",
           "下次到期时间：{0}");
}

void TimeRefresh_Month::OnTimeReset() {
    const auto next = GetNetNow().AddMonths(1);
    // Day 31 falls on the 30th when the next month is April. The month moves on even if the day is
    // still ahead in this one.
    const int day = std::min(refreshDay, DateTime::DaysInMonth(next.year(), next.month()));
    SetDue({next.year(), next.month(), day, refreshHour}, "Daily_Month", "下次到期时间：{0}");
}

void TimeRefresh_IntervalDay::OnTimeReset() {
    const auto now = GetNetNow();
    // Compared before adding, so that AddDays is not asked for a date past the last: with 10 days
    // left, an interval of 30 gives LastDate.
    const bool isBeyond = (LastDate() - now).totalDays() < intervalDay;
    SetDue(isBeyond ? LastDate() : now.AddDays(intervalDay), "Daily_IntervalDay",
           "OnTimeReset:下次到期时间：{0}");
}

void TimeRefresh_IntervalHour::OnTimeReset() {
    const auto now = GetNetNow();
    const bool isBeyond = (LastDate() - now).totalHours() < intervalHour;
    // Counted from the moment of the reset, not from a full hour: 6 hours from 10:20 is 16:20.
    SetDue(isBeyond ? LastDate() : now.AddHours(intervalHour), "Daily_IntervalHour",
           "OnTimeReset:下次到期时间：{0}");
}

}  // namespace Orvane::TimeKit
