#pragma once

#include "combat/combatant/CombatEntity.h"

/// The steps of equipping a freshly seated combatant that need nothing of the battle. Whoever seats one does, in this
/// order: set its fields, `RegisterReactions` and its own listeners, write the attributes and `RefillHealth`,
/// `InitComponents`, `InitBasicAttack`, and `AttachTableSkill` for each of its skills.
namespace Fraymo::Combat::CombatantSetup {

/// Makes the combatant show what happens to it and go on afterwards: it turns to and animates its spells and attacks,
/// decides anew after a spell, wears its statuses' effects and falls when it dies.
///
/// Left to the caller: `Idle` after `PostGiveAttack`, and `Damage` after `PostReceiveDamage`.
void RegisterReactions(CombatEntity& unit);

/// The model must carry a path agent. The move speed is read here, once.
void InitComponents(CombatEntity& unit);

/// Gives a ranged combatant the status that shoots for it.
void InitBasicAttack(CombatEntity& unit);

/// Attaches the skill or status of a row of the skill table; nothing for an id without a row.
void AttachTableSkill(CombatEntity& unit, int skillId);

}  // namespace Fraymo::Combat::CombatantSetup
