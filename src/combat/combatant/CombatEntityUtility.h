#pragma once

#include "combat/combatant/CombatEntity.h"

/// Finds the places on a combatant's model.
namespace Fraymo::Combat::CombatEntityUtility {

/// Types below `Bone` come from the skeleton type's row in the tables, those above it from the model's own bones.
/// Empty for `None`, and with a warning for any other that names no place.
std::optional<UnitAttachTypeData> ResolveAttach(const CombatEntity& combatant, UnitAttachType type);

/// Empty when the model lacks it.
Handle<GameObject> GetBone(const CombatEntity& combatant, UnitAttachType type);

}  // namespace Fraymo::Combat::CombatEntityUtility
