#pragma once

#include "game/battle/BattleEvents.h"

namespace Kivo {

/// On the battle scene: makes the widgets over the fighters, which then look after themselves. Hits and cures get
/// theirs through the battle's events.
struct UnitUIComponent final : Entity, IAwake<> {
    Handle<GameObject> WorldCanvas;
    Handle<GameObject> HealthBarPrefab;
    Handle<GameObject> DamageTextPrefab;
};

namespace UnitUIComopnentSystem {

void AddHealthBar(const UnitUIComponent& self, Combat::CombatEntity& combatant);

/// Damage is negative, a cure positive.
void AddDamgeText(const UnitUIComponent& self, Combat::CombatEntity& combatant, int value);
void AddCriticalText(const UnitUIComponent& self, Combat::CombatEntity& combatant, int value);
void AddBlockText(const UnitUIComponent& self, Combat::CombatEntity& combatant, int value);
void AddDodgeText(const UnitUIComponent& self, Combat::CombatEntity& combatant);

}  // namespace UnitUIComopnentSystem

void RegisterUnitUI(TypeList& types);

}  // namespace Kivo
