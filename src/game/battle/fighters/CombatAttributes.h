#pragma once

#include "game/battle/BattleEvents.h"
#include "game/player/FightPower.h"

namespace Kivo::FightAttrsCalc {

/// Writes a record's attributes into its combatant and fills its health. On the player's side the part levels count.
/// `cellSize` turns the record's cells into world units.
void Invoke(Combat::CombatEntity& combatant, const Infos::Hero& hero, float cellSize);

}  // namespace Kivo::FightAttrsCalc
