#pragma once

#include "framework/Game.h"

namespace Kivo {

namespace EnterBattleHelper {

/// Changes to the arena, with the player's team and the opponents of the current level on its grid.
DromTask<> EnterPvPAsync(Scene& zoneScene);

}  // namespace EnterBattleHelper

/// The ways into a battle and back to the farm.
void RegisterEnterBattle(TypeList& types);

}  // namespace Kivo
