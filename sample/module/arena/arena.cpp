/*
 * Keeps the hero's stats and runs what follows when he is caught. Every change of stats goes
 * through SetStats, which passes the speed on to the hero and tells the listeners. CatchHero
 * queues the wound, a pause and ReleaseHero, so the catch plays out over time after the call
 * returns.
 */
#include "arena/arena.h"

#include "orvane/engine/host/screen.h"
#include "orvane/gameplay/actions/action_executer.h"

namespace Game {
namespace {

/// Half of what the camera must see, whatever the window's shape.
constexpr Vector2 halfView{6, 10};

std::shared_ptr<HeroStats> FreshStats() {
    return HeroStats::Of(3, 5);
}

}  // namespace

std::shared_ptr<HeroStats> HeroStats::Of(int health, float speed) {
    auto stats = std::make_shared<HeroStats>();
    stats->health = health;
    stats->speed = speed;
    stats->InitAttribute();
    return stats;
}

ORVANE_REGISTER(Arena);

void Arena::OnCreated() {
    // The hero's place at creation, before he has moved, is where each catch returns him.
    gate_ = hero->transform().position();
    SetStats(FreshStats());
}

void Arena::OnFrame() {
    // The orthographic size is half the height. At 1080 by 1920 the width decides: 6 * 1920 / 1080
    // is about 10.7. At 1920 by 1080 that gives 3.4, so the height's 10 holds.
    camera->orthographicSize =
        std::max(halfView.y, halfView.x * Screen::size().y / Screen::size().x);
}

void Arena::CatchHero() {
    // isHeroFree() reads this, so guards lose sight of him at once and do not catch him again
    // during the pause.
    hero->SetEnabled(false);
    const auto wound = HeroStats::Of(1, 0.5f);
    ActionExecuter::QueueNode()
        ->Append(CustomAction::Allocate({this, [this, wound] { SetStats(stats_ - wound); }}))
        .Append(DelayAction::Allocate(0.8f))
        .Append(CustomAction::Allocate({this, &Arena::ReleaseHero}))
        .Run();
}

void Arena::ReleaseHero() {
    // Renewed here and not at the wound, so that the empty hearts stay on show during the pause.
    if (stats_->health == 0) SetStats(FreshStats());
    hero->transform().SetPosition(gate_);
    hero->SetEnabled(true);
}

// The event comes last, because listeners read the new stats back through stats().
void Arena::SetStats(std::shared_ptr<HeroStats> stats) {
    stats_ = std::move(stats);
    hero->moveSpeed = stats_->speed;
    onStatsChanged();
}

}  // namespace Game
