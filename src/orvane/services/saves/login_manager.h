#pragma once

#include <memory>
#include <vector>

#include "orvane/base/time/date_time.h"
#include "orvane/services/saves/table.h"

namespace Orvane {

struct PlayerLogInData : DataKit::ITableItem<PlayerLogInData> {
    int loginCount = 0;
    std::vector<DateTime> loginDates;
    ORVANE_DESCRIBE(PlayerLogInData, (), (loginCount, loginDates));
};

/// How often and on which dates the game was entered. The game decides what counts as a login;
/// each one is written at once. Main thread only.
class LoginManager : public Core::Singleton<LoginManager> {
public:
    using Singleton::Init;
    /// Once, before any other use; the launcher does it.
    Core::AsyncProcess Init(Core::AsyncProcess process) override;

    void AddLoginCount();
    /// Another time of the same day is another entry, so pass the date alone.
    void AddLoginDate(DateTime date);

    /// Whether `n` dates follow each other at distances of one whole day.
    bool HasLoggedInConsecutiveDays(int n) const;
    bool HasLoggedInTotalDays(int n) const { return GetTotalLoggedInDays() >= n; }
    int GetTotalLoggedInDays() const { return static_cast<int>(history().loginDates.size()); }
    int GetTotalLoggedInCount() const { return history().loginCount; }
    /// The smallest date when there is none.
    DateTime GetLastLoginTime() const;

private:
    /// The table's one row, which is made when it is missing.
    PlayerLogInData& history() const;

    std::shared_ptr<DataKit::Table<PlayerLogInData>> table_;
};

}  // namespace Orvane
