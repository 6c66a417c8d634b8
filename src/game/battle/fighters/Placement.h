#pragma once

#include "game/player/Hero.h"
#include "game/unit/Unit.h"

/// Builds a fighter's model and stands it on the battle grid, facing the other side. Unless it is summoned it takes its
/// cells. A model that cannot be built throws before anything has changed.
namespace Kivo::HeroGameObjectComponentSystem {

/// The cells along each edge of its block.
int SideOf(const Infos::Hero& hero);

/// Also renews the record's fight power.
void AddGameObjectComponent(Unit& unit, Faction faction, Infos::Hero& hero, Vec2 gridPos, bool summoned);

/// On any free block of the faction's half, where it counts as one cell whatever its size. False, after a warning and
/// without a model, when there is none.
bool AddGameObjectComponentRandomGirdPosition(Unit& unit, Faction faction, const Infos::Hero& hero, bool summoned);

}  // namespace Kivo::HeroGameObjectComponentSystem
