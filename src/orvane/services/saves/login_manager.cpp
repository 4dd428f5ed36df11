#include "orvane/services/saves/login_manager.h"

#include <algorithm>

#include "orvane/content/config/save_config.h"

namespace Orvane {

Core::AsyncProcess LoginManager::Init(Core::AsyncProcess process) {
    auto& db =
        DataKit::DBManager::InitDB(Config::SaveConfig::Save_PlayerLogInData, SaveLocation::Cache);
    table_ = db.GetTable<PlayerLogInData>();
    process.SetCompelete(true);
    return process;
}

void LoginManager::AddLoginCount() {
    ++history().loginCount;
    table_->Save(true);
}

void LoginManager::AddLoginDate(DateTime date) {
    auto& dates = history().loginDates;
    if (std::ranges::count(dates, date) > 0) return;
    dates.push_back(date);
    table_->Save(true);
}

bool LoginManager::HasLoggedInConsecutiveDays(int n) const {
    auto dates = history().loginDates;
    std::ranges::sort(dates);
    int streak = 0;
    for (std::size_t i = 0; i < dates.size() && streak < n; ++i) {
        streak = i > 0 && (dates[i] - dates[i - 1]).days() == 1 ? streak + 1 : 1;
    }
    return streak >= n;
}

DateTime LoginManager::GetLastLoginTime() const {
    const auto& dates = history().loginDates;
    return dates.empty() ? DateTime() : std::ranges::max(dates);
}

PlayerLogInData& LoginManager::history() const {
    if (!table_) throw InvalidOperationError("LoginManager was used before its Init");
    if (!table_->First()) table_->Insert(std::make_shared<PlayerLogInData>());
    return *table_->First();
}

}  // namespace Orvane
