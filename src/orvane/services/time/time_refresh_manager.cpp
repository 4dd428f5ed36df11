#include "orvane/services/time/time_refresh_manager.h"

#include <algorithm>
#include <climits>
#include <cstdint>

#include "orvane/base/json/json.h"
#include "orvane/base/text/utf8.h"
#include "orvane/content/config/save_config.h"
#include "orvane/core/logging/log_util.h"
#include "orvane/engine/host/log.h"
#include "orvane/engine/storage/preferences.h"

namespace Orvane::TimeKit {
namespace {

using Core::LogUtil;

constexpr std::string_view tag = "TimeRefreshManager";

TimeRefresh::Ptr MakeSchedule(TimeRefreshType kind, TimeRefreshUpdateType update,
                              const std::string& key, const std::vector<int>& args) {
    // Refused here, since out of range a schedule would fire at every check, or fail at its first.
    const auto arg = [&](std::size_t index, int lowest, int highest) {
        if (index >= args.size())
            throw ArgumentError(
                Format("The schedule {0} has too few arguments for {1}", key, kind));
        if (args[index] < lowest || args[index] > highest)
            throw ArgumentError(Format("The schedule {0} of kind {1} takes {2} to {3}, not {4}",
                                       key, kind, lowest, highest, args[index]));
        return args[index];
    };
    const auto hour = [&](std::size_t index) { return arg(index, 0, 23); };
    const auto count = [&](std::size_t index) { return arg(index, 1, INT_MAX); };
    using enum TimeRefreshType;
    switch (kind) {
        case Everyday: return std::make_shared<TimeRefresh_Everyday>(key, update, hour(0));
        case Week:
            return std::make_shared<TimeRefresh_Week>(key, update, DayOfWeek{arg(0, 0, 6)},
                                                      hour(1));
        case Month: return std::make_shared<TimeRefresh_Month>(key, update, arg(0, 1, 31), hour(1));
        case IntervalDay: return std::make_shared<TimeRefresh_IntervalDay>(key, update, count(0));
        case IntervalHour: return std::make_shared<TimeRefresh_IntervalHour>(key, update, count(0));
    }
    throw NullError(Format("The schedule {0} is of no known kind", key));
}

}  // namespace

ORVANE_REGISTER(TimeRefreshManager);

Core::AsyncProcess TimeRefreshManager::Init(Core::AsyncProcess process) {
    process.SetCompelete(false);
    auto& db = DataKit::DBManager::InitDB(Config::SaveConfig::Save_PlayerTimeRefreshData,
                                          SaveLocation::Cache);
    table_ = db.GetTable<PlayerTimeRefreshData>();
    process.SetCompelete(true);
    return process;
}

TimeRefresh::Ptr TimeRefreshManager::AllocateTimeRefresh(TimeRefreshType refreshType,
                                                         TimeRefreshUpdateType updateType,
                                                         const std::string& key,
                                                         const std::vector<int>& args) {
    if (IsInTimes(key)) {
        LogUtil::LogErrorFormat(tag, "已经有相同的时间刷新 不要重复申请key={0}", key);
        return nullptr;
    }
    // The records are saved together, so one whose key could not be would keep all from it.
    if (!Utf8::IsValid(key)) {
        throw ArgumentError(Format("The schedule key {0} is not UTF-8", Json::Dump(key)));
    }
    const auto schedule = MakeSchedule(refreshType, updateType, key, args);
    if (!FindRecord(key)) {
        table_->Insert(std::make_shared<PlayerTimeRefreshData>(PlayerTimeRefreshData{
            .key = key, .refreshType = refreshType, .updateType = updateType}));
        SaveRecords();
    }
    const auto record = FindRecord(key);
    schedule->Init(record->nextDateTime);
    times_.push_back(schedule);
    // A time-out is saved before its callback, and the next due time after it. A schedule that
    // replaces its key's within that callback would else fire again for the same due time.
    const bool isDueSpent =
        record->lastDateTime != DateTime() && record->lastDateTime >= record->nextDateTime;
    if (isDueSpent && updateType == TimeRefreshUpdateType::Always) schedule->Reset();
    return schedule;
}

DateTime TimeRefreshManager::GetLastTimeOut(std::string_view key) const {
    const auto record = FindRecord(key);
    return record ? record->lastDateTime : DateTime();
}

bool TimeRefreshManager::IsInTimes(std::string_view key) const {
    return std::ranges::any_of(times_,
                               [&](const auto& schedule) { return schedule->key() == key; });
}

void TimeRefreshManager::Clear() {
    // Let go of outside the list, since the end of a callback's captures may add and remove
    // schedules. One that keeps allocating as it goes is left, named, after a few rounds.
    constexpr int rounds = 16;
    for (int round = 0; !times_.empty(); ++round) {
        if (round == rounds) {
            return Log::Error(Format("The schedule {0} was allocated while all schedules went",
                                     times_.front()->key()));
        }
        const auto gone = std::exchange(times_, {});
    }
}

int TimeRefreshManager::AddDays(int days) {
    // Summed wide, since the preference is the player's to edit as well.
    const auto offset = static_cast<int>(
        std::clamp<std::int64_t>(std::int64_t{Preferences::GetInt("AddDays")} + days, 0, INT_MAX));
    Preferences::SetInt("AddDays", offset);
    return offset;
}

void TimeRefreshManager::OnTimeOut(const TimeRefresh& timeRefresh) {
    const auto record = FindRecord(timeRefresh.key());
    if (!record) return;
    record->lastDateTime = TimeRefresh::GetNetNow();
    SaveRecords();
    LogUtil::LogFormat(tag, "OnTimeOut key = {0} isTimeOut = {1}", record->key,
                       timeRefresh.isTimeOut());
}

void TimeRefreshManager::OnTimeReset(const TimeRefresh& timeRefresh) {
    const auto record = FindRecord(timeRefresh.key());
    // Only the schedule that holds the key keeps its record: one that was removed, even from its
    // own callback, or replaced leaves it to the next holder.
    const auto holder = std::ranges::find(times_, timeRefresh.key(), &TimeRefresh::key);
    if (!record || holder == times_.end() || holder->get() != &timeRefresh) return;
    record->nextDateTime = timeRefresh.targetDateTime();
    SaveRecords();
    LogUtil::LogFormat(tag, "OnTimeReset key = {0} targetDateTime = {1}", record->key,
                       record->nextDateTime.ToString("yyyy-MM-dd HH:mm:ss"));
}

void TimeRefreshManager::OnFrame() {
    if (saving_.IsDue()) SaveRecords();
    checked_ = times_;
    for (const auto& schedule : checked_) {
        if (std::ranges::count(times_, schedule) > 0)
            Log::Guarded(schedule->key(), [&] { schedule->Update(); });
    }
    checked_.clear();
}

void TimeRefreshManager::SaveRecords() {
    saving_.Try([this] { table_->Save(true); });
}

std::shared_ptr<PlayerTimeRefreshData> TimeRefreshManager::FindRecord(std::string_view key) const {
    if (!table_) throw InvalidOperationError("TimeRefreshManager was used before its Init");
    return table_->Where([&](const PlayerTimeRefreshData& record) { return record.key == key; });
}

}  // namespace Orvane::TimeKit
