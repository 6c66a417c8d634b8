#pragma once

#include "framework/Names.h"
#include "game/player/Hero.h"

namespace Kivo::BattleLevelComponentSystem {

/// A new record for an opponent or a summon, which is never saved. `npcType` and `skeletonType` choose its attributes,
/// and each `level` above 1 adds to them. Nothing, after a warning, when the tables lack the NPC or its archetype.
Ref<Infos::Hero> BuildNpc(int npcId, int level, int npcType, int skeletonType);

}  // namespace Kivo::BattleLevelComponentSystem
