#pragma once

#include "game/world/Farm.h"
#include "support/FrameworkTest.h"
#include "support/TestTables.h"

namespace Kivo {

/// The real farm without its screens, and a player with two chickens, 1 and 2. The tables are the shipped ones with the
/// numbers that these tests rely on pinned: every egg ripens in 30 s, a curse egg needs 10 curse value, a minute earns
/// 7 gold and the yard holds 3.
class FarmTest : public Testing::FrameworkTest {
protected:
    FarmTest();

    /// Leaves the farm and builds it anew from the record.
    void Enter();

    Ref<Unit> Chicken(int id = 1) const { return UnitComponentSystem::GetHero(*units, id); }
    Ref<Unit> Coop(int index = 0) const { return UnitComponentSystem::GetCoop(*units, index); }
    Ref<Unit> Egg(int id) const { return UnitComponentSystem::GetEgg(*units, id); }

    /// Ticks until `done`; false when that takes over 20 seconds.
    bool RunUntil(const std::function<bool()>& done);

    /// Picks a chicken up and lets go of it above `point`.
    void Carry(Unit& chicken, Vec3 point);

    /// Idle, shown, and with both feet on walkable ground.
    bool StandsFree(const Unit& chicken) const;

    /// The text of the tip that is showing.
    std::string Tip() const;

    Testing::TestTables tables{Testing::ShippedTables()};
    Ref<PlayerComponent> player;
    Ref<Infos::Player> record;
    Ref<UnitComponent> units;
};

}  // namespace Kivo
