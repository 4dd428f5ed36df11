#pragma once

#include <memory>
#include <string>
#include <vector>

#include "orvane/core/managers/scene_singleton.h"
#include "orvane/engine/storage/retried_write.h"
#include "orvane/services/saves/table.h"
#include "orvane/services/time/time_refresh.h"

namespace Orvane::TimeKit {

/// A schedule's saved state. Its dates are the smallest until they are first set.
struct PlayerTimeRefreshData : DataKit::ITableItem<PlayerTimeRefreshData> {
    std::string key;
    TimeRefreshType refreshType{};
    TimeRefreshUpdateType updateType{};
    DateTime lastDateTime;
    DateTime nextDateTime;
    ORVANE_DESCRIBE(PlayerTimeRefreshData, (),
                    (key, refreshType, updateType, lastDateTime, nextDateTime));
};

/// Keeps the refresh schedules and their records, so that a refresh that fell due while the app was
/// closed fires at the next check. A callback may add and remove schedules. Main thread only.
class TimeRefreshManager : public Core::SceneSingleton<TimeRefreshManager> {
public:
    using SceneSingleton::Init;
    /// Once, before any other use.
    Core::AsyncProcess Init(Core::AsyncProcess process) override;

    /// A schedule that is not started; that of a new key is due at once. `args` are the parameters
    /// of its kind's constructor; too few, or one out of its range (hours 0 to 23, days of the
    /// month 1 to 31, days of the week 0 to 6, intervals from 1) raise an ArgumentError, as does a
    /// key that is not UTF-8. Logs an error and gives null when a live schedule has the key.
    TimeRefresh::Ptr AllocateTimeRefresh(TimeRefreshType refreshType,
                                         TimeRefreshUpdateType updateType, const std::string& key,
                                         const std::vector<int>& args);

    /// The smallest date when there was none.
    DateTime GetLastTimeOut(std::string_view key) const;
    bool IsInTimes(std::string_view key) const;

    /// Both leave the records saved, and a schedule that is no longer kept saves no due time.
    void Remove(TimeRefresh::Ptr timeRefresh) { std::erase(times_, timeRefresh); }
    /// Also what the end of a schedule's callback allocates meanwhile.
    void Clear();

    /// Moves the debug day offset, not below 0 nor beyond INT_MAX, and gives it.
    static int AddDays(int days);

    // For the schedules.
    void OnTimeOut(const TimeRefresh& timeRefresh);
    void OnTimeReset(const TimeRefresh& timeRefresh);

protected:
    void OnFrame() override;

private:
    std::shared_ptr<PlayerTimeRefreshData> FindRecord(std::string_view key) const;
    /// With flush. A write that fails, as on a full disk, stops no schedule: it is logged, and
    /// tried again a second later until it succeeds.
    void SaveRecords();

    std::shared_ptr<DataKit::Table<PlayerTimeRefreshData>> table_;
    RetriedWrite saving_{
        "The refresh schedules go on, but their records are not saved until a later try succeeds"};
    std::vector<TimeRefresh::Ptr> times_;
    /// Those of the running pass; a member to spare an allocation per frame.
    std::vector<TimeRefresh::Ptr> checked_;
};

}  // namespace Orvane::TimeKit
