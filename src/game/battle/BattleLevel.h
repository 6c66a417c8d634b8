#pragma once

#include <set>

#include "config/cfg/Levels.h"
#include "framework/Game.h"

namespace Kivo {

/// On the battle scene: the main-line level that is being fought. After a win it stays that level until the next
/// `Init`, while the player's record has moved on.
struct BattleLevelComponent final : Entity, IAwake<> {
    int Type = 0;
    int LevelId = 0;
    int MaxBattleTime = 0;               ///< Seconds.
    cfg::Row<cfg::level::Level> Config;  ///< Empty when the tables lack the level.
    int NPCPrice = 0;                    ///< Gold for each opponent beaten in a lost battle.
    int KillNPCNum = 0;
    std::set<int64_t> KillNPCs;  ///< Their combatants' ids.
};

namespace BattleLevelComponentSystem {

/// Takes up the player's current level.
void Init(BattleLevelComponent& self);

/// Puts both sides on the grid. Whoever cannot be built or finds no room is left out with a warning.
void Build(BattleLevelComponent& self);
/// A chicken whose saved cell is off its half or taken moves to a free one.
void BuildPlayerTeam(BattleLevelComponent& self);
void BuildNpcTeam(BattleLevelComponent& self);

/// `Init`, then `Build`.
void Reset(BattleLevelComponent& self);

/// One who falls twice counts once.
void AddKillNPC(BattleLevelComponent& self, int64_t combatantId);

/// The gold for the opponents beaten so far.
int GetGoldNum(const BattleLevelComponent& self);

/// Pays gold, diamonds and the egg, and leaves the commit to the caller.
void LevelRewards(const BattleLevelComponent& self, bool win);

}  // namespace BattleLevelComponentSystem

namespace BattleLevelUtility {

/// Reports the level as passed and moves the record on, unless it was the last.
void SwitchNextLevel(Scene& scene);

}  // namespace BattleLevelUtility

void RegisterBattleLevel(TypeList& types);

}  // namespace Kivo
