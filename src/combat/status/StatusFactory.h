#pragma once

#include "combat/status/StatusAbility.h"

/// Attaches a status as the class that its ID stands for, without activating it.
namespace Fraymo::Combat::inline Status::StatusFactory {

/// For one that a combatant brings into the battle.
Ref<StatusAbility> AttachPermanent(CombatEntity& owner, const Ref<StatusConfigObject>& config);

/// For one that an effect adds. The classes that only make sense for a whole battle give a plain status here.
Ref<StatusAbility> AttachTimed(CombatEntity& owner, const Ref<StatusConfigObject>& config);

}  // namespace Fraymo::Combat::inline Status::StatusFactory
