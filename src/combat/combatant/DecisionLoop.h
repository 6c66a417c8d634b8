#pragma once

#include "combat/combatant/CombatTypes.h"

/// What a combatant does next:
///
///   Idle      chooses a skill or its basic attack, and a target
///   Seeking   walks up to the target
///   Spelling  attacks or casts as soon as it may; the end of that sends it back to Idle
namespace Fraymo::Combat::DecisionLoop {

/// One step, by the combatant's state.
void FSM(CombatContext& context, CombatEntity& unit);

}  // namespace Fraymo::Combat::DecisionLoop
