/*
 * Keeps two preferences, the last day claimed and the running total, and offers the reward when
 * the current day's text sorts after the stored one. Claim and Reset both change the day through
 * one helper, which also updates the red dot.
 */
#include "home/daily_reward.h"

#include "orvane/engine/storage/preferences.h"
#include "orvane/services/time/time_manager.h"
#include "orvane/ui/red_dots/red_dot.h"

namespace Game {

using namespace Orvane;

namespace {

constexpr auto lastDayKey = "Daily.LastDay";
constexpr auto embersKey = "Daily.Embers";
constexpr int embersPerDay = 50;

/// In a form that sorts as the days do.
std::string Today() {
    return TimeKit::TimeManager::Instance()->NetTime().ToString("yyyy-MM-dd");
}

void SetLastDay(std::string day) {
    Preferences::SetString(lastDayKey, std::move(day));
    UIKit::RedDotTree::UpdateRedDot("DailyDot");
}

}  // namespace

bool DailyReward::isWaiting() {
    // A clock that goes back to an earlier day offers nothing until it passes the stored one.
    return Preferences::GetString(lastDayKey) < Today();
}

int DailyReward::embers() {
    return Preferences::GetInt(embersKey);
}

bool DailyReward::Claim() {
    if (!isWaiting()) return false;
    Preferences::SetInt(embersKey, embers() + embersPerDay);
    SetLastDay(Today());
    return true;
}

void DailyReward::Reset() {
    SetLastDay({});
}

class DailyDot : public UIKit::RedDotObj {
public:
    bool baseCondition() const override { return true; }
    bool IsRed() override { return DailyReward::isWaiting(); }
};

ORVANE_REGISTER(DailyDot);

}  // namespace Game
