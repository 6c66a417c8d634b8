#pragma once

#include "combat/combatant/CombatEvents.h"
#include "game/unit/Unit.h"

// What happens in a battle. Deaths and the end of the fight are in combat/combatant/CombatEvents.h.
namespace Kivo {

namespace Combat = Fraymo::Combat;

namespace Events {

/// The player has confirmed the formation.
struct BattleStart {
    Ref<Scene> DomainScene;
};

struct BattleUnitPostAttack {
    Ref<Scene> CurrentScene;
    Ref<Kivo::Unit> Unit;
    Ref<Combat::CombatEntity> Entity;
};

struct BattleUnitDamage {
    Ref<Scene> CurrentScene;
    Ref<Kivo::Unit> Unit;
    Ref<Combat::CombatEntity> Entity;
    Ref<Combat::DamageAction> DamageAction;
};

struct BattleUnitCure {
    Ref<Scene> CurrentScene;
    Ref<Kivo::Unit> Unit;
    Ref<Combat::CombatEntity> Entity;
    int Cure = 0;
};

}  // namespace Events
}  // namespace Kivo
