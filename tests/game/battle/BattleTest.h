#pragma once

#include "app/GameTest.h"
#include "config/cfg/Tables.h"
#include "game/battle/BattleContext.h"
#include "game/battle/BattleLevel.h"
#include "game/battle/fighters/BattleUnits.h"
#include "game/battle/grid/BattleMap.h"

namespace Kivo {

/// A logged-in player on the farm, whose first level a test makes up before it enters the arena.
class BattleTest : public GameTest {
protected:
    /// NPCs without skills: small ones from `kMob` up, and a big one.
    static constexpr int kMob = 800'000;
    static constexpr int kBoss = 800'100;

    /// Kinds of NPC.
    static constexpr int kWeak = 801;
    static constexpr int kDeadly = 802;

    void SetUp() override;
    void TearDown() override { Quit(); }

    static cfg::Tables& Tables();
    static cfg::battle::npc Slot(int id, int x, int y, int kind = kWeak);
    static void SetOpponents(std::vector<cfg::battle::npc> slots);

    /// A new starting chicken, in the saved team.
    static Ref<Infos::Hero> Enlist(Vec2 cell);

    void Enter();
    static void StartFight();
    /// Runs until the fight is over.
    void FightOut();

    static BattleMapComponent& Map() { return *CurrentScene()->GetComponent<BattleMapComponent>(); }
    static BattleUnitComponent& Units() { return *CurrentScene()->GetComponent<BattleUnitComponent>(); }
    static BattleLevelComponent& Level() { return *CurrentScene()->GetComponent<BattleLevelComponent>(); }
    static Combat::CombatContext& Fight() { return BattleContextSystem::ContextOf(*CurrentScene()); }
};

}  // namespace Kivo
