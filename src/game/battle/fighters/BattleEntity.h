#pragma once

#include "game/battle/BattleEvents.h"
#include "game/player/Hero.h"

namespace Kivo {

/// On a fighter's unit: the bridge to its combatant.
struct BattleEntity final : Entity {
    Ref<Infos::Hero> Record;                  ///< What the unit was built from.
    Weak<Combat::CombatEntity> CombatEntity;  ///< From `Setup` until the battle is reset.
};

namespace BattleEntitySystem {

/// Seats the unit in the fight with its attributes, its health bar and, unless it is summoned, its skills. What then
/// happens to it is published as the events of BattleEvents.h. Throws when the seat is taken.
void Setup(BattleEntity& self, int seat, bool summoned);

}  // namespace BattleEntitySystem

void RegisterBattleEntity(TypeList& types);

}  // namespace Kivo
