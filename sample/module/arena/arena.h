#pragma once

#include "orvane/engine/render/camera.h"
#include "orvane/gameplay/attributes/operable_attribute.h"
#include "orvane/gameplay/character/character_move_control.h"
#include "orvane/services/pools/recyclable_component.h"

namespace Game {

using namespace Orvane;

struct HeroStats : AttributeKit::OperableAttribute<HeroStats> {
    static std::shared_ptr<HeroStats> Of(int health, float speed);
    ObjectRef entity() override { return Reflect(*this); }

    int health = 0;
    float speed = 0;
    ORVANE_DESCRIBE(HeroStats, (), (), (health, speed));
};

/// The walled yard, on the root of "ArenaWorld.prefab".
class Arena : public AssetsKit::DynamicLoadObject {
public:
    /// Takes a heart, and after a moment sends the hero back to the gate.
    void CatchHero();
    /// False during that moment.
    bool isHeroFree() const { return hero->enabled(); }
    const HeroStats& stats() const { return *stats_; }

    Handle<Joystick::CharacterMoveControl> hero;
    Handle<Camera> camera;
    Event<> onStatsChanged;

protected:
    void OnCreated() override;
    void OnFrame() override;

private:
    void SetStats(std::shared_ptr<HeroStats> stats);
    void ReleaseHero();

    std::shared_ptr<HeroStats> stats_;
    Vector3 gate_;

    ORVANE_DESCRIBE(Arena, (Recyclable), (hero, camera));
};

}  // namespace Game
